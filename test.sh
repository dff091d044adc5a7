#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test: once in a plain
# build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy

run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -DMAZELING_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

# Between them the two builds cover both generators and the optimised and the debug build, so
# each keeps building warning-free. The plain build shares its folder and build type with
# play.sh and names no generator: a folder keeps the one it was made with, a new one gets
# CMake's default.
echo "== plain build"
run_suite build -DCMAKE_BUILD_TYPE=Release
echo "== sanitizer build"
run_suite build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMAZELING_SANITIZE=ON
