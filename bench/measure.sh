#!/usr/bin/env bash
# Called by bench/run.sh inside the virtual X server.
set -euo pipefail
runs="$1"
bin=build/bench

mean_ms() {   # runs a command $runs times (after one warm-up), prints the mean wall time in ms
  "$@" >/dev/null 2>&1
  local total=0
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    total=$((total + (t1 - t0) / 1000))
  done
  echo $((total / runs / 1000))
}

base=$(mean_ms "$bin/qt_mdi_baseline")
ours=$(mean_ms "$bin/uzoviri_bench" startup)
echo "start-up, process start to main window shown and idle (mean of $runs runs):"
echo "  minimal Qt MDI program: ${base} ms"
echo "  this program:           ${ours} ms"
awk -v a="$ours" -v b="$base" 'BEGIN { printf "  ratio:                  %.2f (aim: at most 1.50)\n", a / b }'

# Idle: main window with the application form open, 20 seconds untouched.
"$bin/uzoviri_bench" idle >/dev/null 2>&1 &
pid=$!
sleep 3
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep 20
t1=$(ticks)
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
awk -v d="$((t1 - t0))" -v hz="$hz" 'BEGIN { printf "idle, one child window open for 20 s: %.2f%% of one core (aim: under 1%%)\n", 100 * d / hz / 20 }'
