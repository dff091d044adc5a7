#!/usr/bin/env bash
# Ends the real program on a private X display the way a terminal and a session do: SIGTERM in
# the menu, then, in a second run, Ctrl+C's SIGINT during play. Each must end the program with
# success and store the speed, as a close of the window does.
# Usage: end_on_signal_under_xvfb.sh PROGRAM_FOLDER. Exits 77 (skipped) only when Xvfb is not
# installed.
set -euo pipefail
app_dir=$1
source "$(dirname "$0")/xvfb_session.sh"

start_program
kill -TERM "$app_pid"
wait_for_end "SIGTERM in the menu did not end the program"
require_setting wVelocit 8

start_program
press Return
# The frames of play store the measured pace: the game is in its play loop.
wait_for_setting wveloci "during play"
kill -INT "$app_pid"
wait_for_end "SIGINT during play did not end the program"
require_setting wVelocit 8
echo "SIGTERM in the menu and SIGINT during play ended the program and stored the speed"
