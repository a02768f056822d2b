#!/usr/bin/env bash
# The layer check refuses what it is there to refuse: a tree with one
# include going up and one between two subsystems fails, naming both; the
# same tree without them passes.
set -u
check="$(dirname "$0")/check_layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,shell,proposalfile,application,landrecords,ulc,app}
printf '#include "platform/Convert.h"\n' >"$tree/shell/a.cpp"
printf '#include "shell/a.h"\n#include "proposalfile/ProposalDocument.h"\n' >"$tree/ulc/b.cpp"
printf '#include "ulc/b.h"\n#include "landrecords/c.h"\n' >"$tree/app/main.cpp"
bash "$check" "$tree" >/dev/null || { echo "a sound tree was refused"; exit 1; }
printf '#include "application/x.h"\n' >"$tree/proposalfile/up.cpp"
printf '#include "ulc/b.h"\n' >"$tree/landrecords/across.cpp"
out=$(bash "$check" "$tree") && { echo "the check passed a tree with faults"; exit 1; }
grep -q 'upward include: ./proposalfile/up.cpp' <<<"$out" || { echo "missed the upward include: $out"; exit 1; }
grep -q 'include between subsystems.*landrecords/across.cpp' <<<"$out" || { echo "missed the include between subsystems: $out"; exit 1; }
exit 0
