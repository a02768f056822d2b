#!/usr/bin/env bash
# Builds the program's code and every test with clang, the address (leaks
# included) and undefined-behaviour sanitizers, the flags bench/fuzz.sh
# uses, and runs the whole test suite; the first report fails its test.
# Not part of CI (a build of some minutes more). Usage:
# bash bench/sanitized_tests.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/sanitizers.sh
cmake -S . -B build-sanitized -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build build-sanitized -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
cd build-sanitized
ctest --output-on-failure -j"$(nproc)" --timeout 1500 "$@"
