#!/usr/bin/env bash
# The pace of the real play loop in the real game window, on a private X server: one line per
# speed (1, 8 and 15) with FrameTime, the mean frame period, their ratio, the median refresh of
# the play area and the processor share of one core; then the share while paused and the
# resident memory at levels 1 and 13. The calibration is kept in memory only.
# Usage: pace.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: pace.sh BUILD_DIR}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }

work=$(mktemp -d)
cleanup() {
    if [[ -n ${XVFB_PID:-} ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and names it on its output once it accepts clients.
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log"; }
read -r -t 10 display <&"${XVFB[0]}" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

mkdir -m 700 "$work/runtime"
DISPLAY=":$display" XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime \
    SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb MAZELING_APP_DIR=$build/bin \
    "$build/bench/mazeling_pace"
