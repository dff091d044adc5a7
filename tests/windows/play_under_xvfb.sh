#!/usr/bin/env bash
# Plays the real program on a private X display with keys sent as a keyboard sends them: the menu
# comes up, Enter starts a game, frames run, Esc returns to the menu and Esc ends the program,
# which stores the speed. The menu choice moves the pointer off the window and nothing puts it
# back or hands the window the focus again, so the keys reach the game only if it kept the
# keyboard. It starts without a settings file, so the frames of play measure the machine's pace
# and store it too.
# Usage: play_under_xvfb.sh PROGRAM_FOLDER. Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail
app_dir=$1
source "$(dirname "$0")/xvfb_session.sh"

start_program
press Return
# The READY sequence, then the frames of play that measure the pace and store it.
wait_for_setting wveloci "during play"
press Escape
press Escape
wait_for_end "Esc during play and Esc in the menu did not end the program"
require_setting wVelocit
require_setting wveloci
echo "played, measured the pace and stored the speed"
