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

xml_total=0; open_total=0; save_total=0; open_small=0; save_small=0
for _ in $(seq "$runs"); do
  t0=$(date +%s%N); xmllint --noout "$work/large.xml"; t1=$(date +%s%N)
  xml_total=$((xml_total + (t1 - t0) / 1000))
  rm -f "$work/saved.xml"
  out=$("$bin/proposal_bench" run "$work/large.xml" "$work/saved.xml")
  open_total=$((open_total + $(awk '/^open/ {print $2}' <<<"$out") * 1000))
  save_total=$((save_total + $(awk '/^save/ {print $2}' <<<"$out") * 1000))
  # The same on the minimal golden proposal: what the windows cost whatever
  # the proposal holds (Open builds the windows the readers fill).
  rm -f "$work/small.xml"
  out=$("$bin/proposal_bench" run tests/fixtures/proposals/minimal.xml "$work/small.xml")
  open_small=$((open_small + $(awk '/^open/ {print $2}' <<<"$out") * 1000))
  save_small=$((save_small + $(awk '/^save/ {print $2}' <<<"$out") * 1000))
done
awk -v x="$xml_total" -v o="$open_total" -v s="$save_total" -v os="$open_small" -v ss="$save_small" -v n="$runs" 'BEGIN {
  printf "mean of %d runs:\n  xmllint --noout: %.1f ms\n", n, x / n / 1000
  printf "  Open:            %.1f ms  ratio %.2f (aim: at most 3)\n", o / n / 1000, o / x
  printf "  Save:            %.1f ms  ratio %.2f (aim: at most 3)\n", s / n / 1000, s / x
  printf "  the minimal proposal (windows alone): Open %.1f ms, Save %.1f ms\n", os / n / 1000, ss / n / 1000 }'
