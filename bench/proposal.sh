#!/usr/bin/env bash
# Open and Save of a proposal with 50 plots, 1,000 extracts and 5,000 owners,
# each as a ratio to `xmllint --noout` on the same file in the same run (the
# aim: at most 3). Usage: bash bench/proposal.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
command -v xmllint >/dev/null || { apt-get install -y -qq libxml2-utils >/dev/null; }
bash scripts/build.sh >/dev/null
bin=build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/proposal_bench" generate "$work/large.xml"
echo "file: $(wc -c <"$work/large.xml") bytes"

# One line per run: xmllint, Open, Save (the large proposal), Open, Save (the
# minimal golden proposal: what the windows cost whatever the proposal
# holds), in microseconds. proposal_bench prints "open", "save" and
# "open-cpu" lines: each figure is taken from its own line by its whole
# first word.
for _ in $(seq "$runs"); do
  t0=$(date +%s%N); xmllint --noout "$work/large.xml"; t1=$(date +%s%N)
  rm -f "$work/saved.xml" "$work/small.xml"
  large=$("$bin/proposal_bench" run "$work/large.xml" "$work/saved.xml" 2>/dev/null)
  small=$("$bin/proposal_bench" run tests/fixtures/proposals/minimal.xml "$work/small.xml" 2>/dev/null)
  echo "$(((t1 - t0) / 1000)) $(awk '$1 == "open" {print $2 * 1000}' <<<"$large") $(awk '$1 == "save" {print $2 * 1000}' <<<"$large")" \
    "$(awk '$1 == "open" {print $2 * 1000}' <<<"$small") $(awk '$1 == "save" {print $2 * 1000}' <<<"$small")"
done >"$work/runs"
# Medians (the machine may be shared: a run that waited for the processor
# moves a mean, not a median) and means.
awk -v n="$runs" '
  { for (c = 1; c <= 5; ++c) { v[c, NR] = $c; sum[c] += $c } }
  function median(c,   i, j, t, a) {
    for (i = 1; i <= NR; ++i) a[i] = v[c, i]
    for (i = 2; i <= NR; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
  }
  END {
    x = median(1); o = median(2); s = median(3)
    printf "median of %d runs (mean in brackets):\n", n
    printf "  xmllint --noout: %.1f ms (%.1f)\n", x / 1000, sum[1] / NR / 1000
    printf "  Open:            %.1f ms (%.1f)  ratio %.2f (aim: at most 3)\n", o / 1000, sum[2] / NR / 1000, o / x
    printf "  Save:            %.1f ms (%.1f)  ratio %.2f (aim: at most 3)\n", s / 1000, sum[3] / NR / 1000, s / x
    printf "  the minimal proposal (windows alone): Open %.1f ms, Save %.1f ms\n", median(4) / 1000, median(5) / 1000
  }' "$work/runs"
