# Runs the real program on a private X display; sourced by the scripts that play it, after they
# have set app_dir to the program folder. The settings file beside each program run is put aside
# and brought back at the end. Exits 77 (skipped) only when Xvfb is not installed.
command -v Xvfb >/dev/null || { echo "Xvfb is not installed; skipping"; exit 77; }
command -v xdotool >/dev/null || { echo "xdotool is missing (./setup.sh installs it)"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
window=""
settings=""
# Each settings file put aside, with where it waits meanwhile.
declare -A aside=()

# The settings file of the program about to run, put aside the first time.
use_settings_of() {
    settings=$(dirname "$1")/Mazeling.ini
    [[ -n ${aside[$settings]:-} ]] && return 0
    aside[$settings]=$work/aside-${#aside[@]}.ini
    [[ -e $settings ]] && mv "$settings" "${aside[$settings]}"
    return 0
}

cleanup() {
    # A program still running has failed its test; one that no longer takes signals must end too.
    [[ -n $app_pid ]] && kill -KILL "$app_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    local file
    for file in "${!aside[@]}"; do
        if [[ -e ${aside[$file]} ]]; then
            mv "${aside[$file]}" "$file"
        else
            rm -f "$file"
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the descriptor given. With no window
# manager, the keyboard focus follows the pointer.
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
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/system_leaks.supp"

alive() {
    kill -0 "$app_pid" 2>/dev/null || { echo "the program ended $1"; cat "$work/app.log"; exit 1; }
}

# Those of the given windows that have the game window's size.
of_game_size() {
    local id
    for id in "$@"; do
        if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q 'Geometry: 460x604'; then
            echo "$id"
        fi
    done
}

# The shown windows of the game window's size: the game window, and the record window over it.
# Polls rather than sleeps, so a slow machine (or a sanitizer build) only takes longer.
windows_of_game_size() {
    of_game_size $(xdotool search --onlyvisible --name '' 2>/dev/null)
}

game_window() {
    of_game_size $(xdotool search --onlyvisible --name '^Mazeling$' 2>/dev/null) | head -n1 | grep .
}

# Starts a program (the game itself unless another is given) without a settings file and waits
# for its game window, with the pointer resting on the window's backdrop, clear of the menu
# items, as a player's would. A script's background job has Ctrl+C ignored; the program starts
# with it as a terminal gives it.
start_program() {
    local program=${1:-$app_dir/Mazeling}
    use_settings_of "$program"
    rm -f "$settings"
    launch "$program"
}

# Starts the game again on the settings file that its last run left.
restart_program() {
    launch "$app_dir/Mazeling"
}

launch() {
    env --default-signal=INT "$1" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=""
    for _ in $(seq 300); do
        alive "before its game window showed"
        window=$(game_window) && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "no game window"; exit 1; }
    xdotool mousemove --sync --window "$window" 230 120
}

# A key as the player's keyboard sends it: to whatever has the input focus.
press() {
    xdotool key "$1"
}

# Text as the player types it, to whatever has the input focus.
type_text() {
    xdotool type --delay 50 "$1"
}

# Waits until the record window lies over the game window.
wait_for_record_window() {
    for _ in $(seq 300); do
        alive "before its record window showed"
        (($(windows_of_game_size | wc -l) >= 2)) && return 0
        sleep 0.1
    done
    echo "no record window"
    exit 1
}

# The settings file holds the key given, with a value that the command given, if any, accepts.
has_setting() {
    local line
    line=$(grep -s -m1 "^$1=" "$settings") && { [[ -z ${2:-} ]] || "$2" "${line#*=}"; }
}

# Waits until the program has stored a key in the settings file, with a value that the command
# given, if any, accepts.
wait_for_setting() {
    for _ in $(seq 600); do
        alive "$2"
        has_setting "$1" "${3:-}" && return 0
        sleep 0.1
    done
    echo "no ${3:+$3 }$1 in the settings file $2"
    cat "$settings"
    exit 1
}

# Waits until the program has written the line given on its output.
wait_for_output() {
    for _ in $(seq 300); do
        alive "$2"
        grep -qxF "$1" "$work/app.log" && return 0
        sleep 0.1
    done
    echo "no \"$1\" on the program's output $2"
    cat "$work/app.log"
    exit 1
}

# Waits for the program to end, which it must do with success.
wait_for_end() {
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app_pid" 2>/dev/null; then
        echo "$1"
        exit 1
    fi
    wait "$app_pid" || { echo "the program failed"; cat "$work/app.log"; exit 1; }
    app_pid=""
}

# The settings file holds the key given, with the value given or with any.
require_setting() {
    grep -qx "$1=${2:-.*}" "$settings" || {
        echo "no $1=${2:-} in the settings file"; cat "$settings"; exit 1
    }
}

# Fails unless the settings file holds the key given with a value that the command given accepts.
require_setting_that() {
    has_setting "$1" "$2" || { echo "no $2 $1 in the settings file"; cat "$settings"; exit 1; }
}
