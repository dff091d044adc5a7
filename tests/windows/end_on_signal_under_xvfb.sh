#!/usr/bin/env bash
# Ends the real program on a private X display the way a terminal and a session do: SIGTERM in
# the menu, Ctrl+C's SIGINT during play, SIGTERM during play on a hand-edited pace, the
# terminal's SIGHUP in the menu, and SIGTERM while the record window is open with a name typed.
# Each must end the program with success and store what a close of the open windows stores: the
# speed, and the record with its holder's name.
# Usage: end_on_signal_under_xvfb.sh PROGRAM_FOLDER RECORD_STAGE, where RECORD_STAGE is the
# program staged at a game over with a new record (11230, with no settings file to start from).
# Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail
app_dir=$1
record_stage=$2
source "$(dirname "$0")/xvfb_session.sh"

# A pace that holds every frame within a second at every speed: six base frames at speed 1. The
# game writes it with the user's decimal separator, which awk reads in the C locale as a point:
# an awk that follows the locale (mawk) and one that does not (gawk) then read it alike.
sane_pace() {
    local point
    point=$(locale decimal_point 2>/dev/null) || point=.
    LC_ALL=C awk -v pace="${1//"$point"/.}" 'BEGIN { exit !(pace + 0 > 0 && 6 * pace <= 1) }'
}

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

# A hand-edited pace that would hold every frame for ages counts as none: the game measures the
# pace afresh, and a signal during play is taken.
sed -i 's/^wveloci=.*/wveloci=1e300/' "$settings"
restart_program
press Return
wait_for_setting wveloci "during play on a hand-edited pace" sane_pace
kill -TERM "$app_pid"
wait_for_end "SIGTERM during play on a hand-edited pace did not end the program"
require_setting wVelocit 8
require_setting_that wveloci sane_pace

start_program
kill -HUP "$app_pid"
wait_for_end "SIGHUP in the menu did not end the program"
require_setting wVelocit 8

start_program "$record_stage"
wait_for_record_window
type_text bob
# The keys reach the name box on the program's event loop; the signal must come after them.
wait_for_output "name box: bob" "before the name typed reached its box"
kill -TERM "$app_pid"
wait_for_end "SIGTERM with the record window open did not end the program"
require_setting record 11230
require_setting playerRecord bob
require_setting wVelocit 8
echo "SIGTERM, SIGINT and SIGHUP ended the program and stored the speed, a fresh pace, and the record and its holder"
