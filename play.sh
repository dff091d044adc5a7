#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
# test.sh's plain build: the same folder and build type and no generator named, so running one
# after the other rebuilds nothing.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target Mazeling
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "play: no display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    echo "play: run this from a desktop session, or start one (for example: Xvfb :1 & DISPLAY=:1 ./play.sh)." >&2
    exit 1
fi
exec build/bin/Mazeling
