#!/usr/bin/env bash
# Large counts in the plot relation editor and the extract windows: a plot
# count, the relation saves, the extract list, owner and holder counts and
# the saves, with 10,000 (or the given count), each step against the aim of
# one second. Prints the median of the runs per step (the machine may be
# shared: a run that waited for the processor moves a mean, not a median).
# Usage: bash bench/counts.sh [runs] [count]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
count="${2:-10000}"
bash scripts/build.sh >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for r in $(seq "$runs"); do
  build/bench/counts_bench "$count" 2>/dev/null >"$work/run$r"
done
echo "count $count, median of $runs runs:"
# Each line of a run: the step's name, its milliseconds and "ms".
awk '
  { name = $0; sub(/ +[0-9]+ ms.*$/, "", name); ms = $(NF - 1)
    if ($NF != "ms") { ms = $(NF - 3) }   # "(not done)" after the figure
    if (!(name in seen)) { seen[name] = 1; order[++steps] = name }
    v[name, ++n[name]] = ms }
  END {
    for (s = 1; s <= steps; ++s) {
      name = order[s]; k = n[name]
      for (i = 1; i <= k; ++i) a[i] = v[name, i]
      for (i = 2; i <= k; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
      m = k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
      printf "  %-46s %7.0f ms\n", name, m
    }
  }' "$work"/run*
if grep -q "not done" "$work"/run*; then
  echo "a step did not finish its work:" >&2
  grep -h "not done" "$work"/run* | sort -u >&2
  exit 1
fi
