#!/usr/bin/env bash
# Builds the settings fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for a bounded time.
#   fuzz/fuzz.sh [seconds] [build folder]     (defaults: 60, build-fuzz)
# The growing corpus is kept in the build folder; fuzz/seeds starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
out=${2:-build-fuzz}
mkdir -p "$out/corpus"

clang++ -std=c++20 -g -O1 -Wall -Wextra -Werror -I. \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    fuzz/settings_fuzz.cpp app/settings.cpp app/speed_factors.cpp platform/ini_profile.cpp \
    platform/registry_file.cpp platform/text_names.cpp platform/controls.cpp \
    platform/surface.cpp \
    -o "$out/settings_fuzz"

# The fuzzer writes its log and any crashing input into the build folder.
seeds=$PWD/fuzz/seeds
cd "$out"
./settings_fuzz -max_total_time="$seconds" -jobs=1 -workers=1 -max_len=4096 corpus "$seeds"
