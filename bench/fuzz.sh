#!/usr/bin/env bash
# Fuzzes the proposal file's load, check and read path with libFuzzer, the
# address sanitizer (leaks included) and the undefined-behaviour sanitizer:
# one million executions from a seed corpus of files the program wrote.
# Not part of CI. Usage: bash bench/fuzz.sh [runs] [workers] [seeds]
# With workers above 1, libFuzzer runs that many worker processes (-fork)
# and counts the executions of all of them; the first crash, hang or leak
# stops the run, its input kept in build-fuzz/artifacts/. Seeds "all" (the
# default) are the proposals bench/fuzz_seeds.cpp writes and the golden
# files; "golden" the golden files alone. With runs 0 the seeds are run once
# and the coverage they reach is shown ("INITED cov:").
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-1000000}"
workers="${2:-1}"
seeding="${3:-all}"
case "$seeding" in
  all | golden) ;;
  *) echo "usage: bash bench/fuzz.sh [runs] [workers] [all|golden]" >&2; exit 2 ;;
esac

source bench/sanitizers.sh
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
  -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
  -DUZOVIRI_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_proposal_reader fuzz_seeds

export UZOVIRI_PROGRAM_FOLDER="$PWD/data"
export QT_QPA_PLATFORM=offscreen

# Seeds, written afresh: proposals filled through every window, damaged
# variants of them and other encodings, then the proposal files the tests
# keep. Each run starts from the seeds alone: the inputs a run adds go to an
# emptied corpus folder.
seeds=build-fuzz/seeds
corpus=build-fuzz/corpus
rm -rf "$seeds" "$corpus"
mkdir -p "$seeds" "$corpus"
if [ "$seeding" = all ]; then
  build-fuzz/bench/fuzz_seeds "$seeds"
fi
cp tests/fixtures/proposals/*.xml "$seeds"/
mkdir -p build-fuzz/artifacts
parallel=()
if ((workers > 1)); then
  parallel=(-fork="$workers")
fi
exec build-fuzz/bench/fuzz_proposal_reader -runs="$runs" "${parallel[@]}" -timeout=10 -rss_limit_mb=4096 \
  -max_len=262144 -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ "$corpus" "$seeds"
