#!/usr/bin/env bash
# Plays the real program on a private X display: the menu comes up, Enter starts a game, frames
# run, Esc returns to the menu and Esc ends the program, which stores the speed. It starts without
# a settings file, so the frames of play measure the machine's pace and store it too.
# Usage: play_under_xvfb.sh PROGRAM_FOLDER. Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail
app_dir=$1
command -v Xvfb >/dev/null || { echo "Xvfb is not installed; skipping"; exit 77; }
for tool in xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (./setup.sh installs it)"; exit 1; }
done

settings=$app_dir/Mazeling.ini
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
[[ -e $settings ]] && mv "$settings" "$work/saved.ini"

cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    if [[ -e $work/saved.ini ]]; then
        mv "$work/saved.ini" "$settings"
    else
        rm -f "$settings"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the descriptor given.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
display=$(head -n1 "$work/display")
[[ -n $display ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display"
export XDG_CONFIG_HOME=$work/config
export SDL_AUDIODRIVER=dummy
export QT_QPA_PLATFORM=xcb
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/system_leaks.supp"

"$app_dir/Mazeling" >"$work/app.log" 2>&1 &
app_pid=$!

alive() {
    kill -0 "$app_pid" 2>/dev/null || { echo "the program ended $1"; cat "$work/app.log"; exit 1; }
}

# Polls rather than sleeps, so a slow machine (or a sanitizer build) only takes longer.
game_window() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Mazeling$' 2>/dev/null); do
        if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q 'Geometry: 460x604'; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
window=""
for _ in $(seq 300); do
    alive "before its game window showed"
    window=$(game_window) && break
    sleep 0.1
done
[[ -n $window ]] || { echo "no game window"; exit 1; }

press() {
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --window "$window" "$1"
}
press Return
# The READY sequence, then the frames of play that measure the pace and store it.
for _ in $(seq 600); do
    alive "during play"
    grep -qs '^wveloci=' "$settings" && break
    sleep 0.1
done
press Escape
sleep 0.5
# The program may close its window on the key press, before the key's release reaches it; the
# check below tells whether it ended.
press Escape || true

for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
    echo "Esc in the menu did not end the program"; exit 1
fi
wait "$app_pid" || { echo "the program failed"; cat "$work/app.log"; exit 1; }
app_pid=""
for key in wVelocit wveloci; do
    grep -q "^$key=" "$settings" || { echo "no $key in the settings file"; cat "$settings"; exit 1; }
done
echo "played, measured the pace and stored the speed"
