#!/usr/bin/env bash
# File > Open of many plots: proposals of 10,000 and 40,000 plots (or the
# given counts), each plot with one 7/12 extract of one owner, opened as the
# program does (load, check and every reader); the quickest and the median
# of the runs per size, and the ratio of the larger to the smaller, judged
# on the process's CPU time (user and system) of the quickest runs (aim: at
# most 4.5 for four times the plots), so that a busy machine, which delays a
# run but adds no work to it, does not put a row past its aim (the runs of
# the two sizes take turns, so that a spell of a slower machine falls on
# both); the wall times follow. Each extract has its ULC block. Eight rows: the sound
# files; the same files with a blank after every plot name of PLOT-REL,
# which Open notes plot by plot; with the whole ULC section at the end of
# the 7/12 list (one edit); with every tenth extract record standing in the
# ULC section after its block (a tenth of the records away from home); with
# the owners' names repeating and every block's ULCORDER in the next block
# (every order away from home, each told by its facts together); with every
# block holding an 8(4) order of one plot row and every other block's order,
# its count and row, pasted before the next block's own; with every
# block's 8(4) order, its count and row, pasted into the first block
# before its own (one block of three parts a plot); and with every other
# block's order filled in, the others empty, and only the filled ones
# pasted so. Open takes each record, block and part standing away home
# and notes it.
# Usage: bash bench/plots.sh [runs] [small] [large]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
small="${2:-10000}"
large="${3:-40000}"
bash scripts/build.sh >/dev/null
bin=build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The Open times of the runs of each size, in milliseconds: the quickest
# and the median CPU time, then the quickest and the median wall time
# ("cpu-min cpu-median wall-min wall-median"), one line per size. The runs
# of the two sizes take turns, so that a spell of a slower machine falls on
# both alike. The argument names the damage (proposal_bench plots: blank,
# ulc-in-list, tenth-in-ulc, orders-next, orders84-next, orders84-one,
# orders84-one-filled).
summary() {
  sort -n | awk '{ v[NR] = $1 } END { printf "%s %s ", v[1], (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
open_times() {
  for n in "$small" "$large"; do
    "$bin/proposal_bench" plots "$work/plots-$n.xml" "$n" ${1:-} 2>/dev/null
    echo "$n plots: $(wc -c <"$work/plots-$n.xml") bytes" >&2
    : >"$work/times-$n"
  done
  for _ in $(seq "$runs"); do
    for n in "$small" "$large"; do
      rm -f "$work/saved.xml"
      "$bin/proposal_bench" run "$work/plots-$n.xml" "$work/saved.xml" 2>/dev/null |
        awk '/^open-cpu/ {c = $2} /^open / {w = $2} END {print c, w}' >>"$work/times-$n"
    done
  done
  for n in "$small" "$large"; do
    echo "$(awk '{print $1}' "$work/times-$n" | summary)$(awk '{print $2}' "$work/times-$n" | summary)"
  done
}
for row in sound blank ulc-in-list tenth-in-ulc orders-next orders84-next orders84-one orders84-one-filled; do
  damage=""
  [ "$row" = sound ] || damage="$row"
  { read -r acpu acpumed a amed; read -r bcpu bcpumed b bmed; } <<<"$(open_times $damage)"
  case "$row" in
    sound) label="sound names" ;;
    blank) label="a blank after every plot name" ;;
    ulc-in-list) label="the ULC section at the end of the 7/12 list" ;;
    tenth-in-ulc) label="every tenth extract in the ULC section" ;;
    orders-next) label="every block's order in the next block" ;;
    orders84-next) label="every other block's 8(4) order before the next block's own" ;;
    orders84-one) label="every block's 8(4) order pasted into the first block" ;;
    orders84-one-filled) label="every filled 8(4) order pasted into the first block" ;;
  esac
  echo "$label: CPU time, quickest of $runs runs: Open of $small plots $acpu ms, of $large plots $bcpu ms (medians $acpumed, $bcpumed ms)"
  echo "$label: wall time, quickest of $runs runs: Open of $small plots $a ms, of $large plots $b ms (medians $amed, $bmed ms)"
  awk -v a="$acpu" -v b="$bcpu" -v aw="$a" -v bw="$b" \
    'BEGIN { printf "ratio %.2f of the quickest CPU times (aim: at most 4.5); of the quickest wall times %.2f\n", b / a, bw / aw }'
done
