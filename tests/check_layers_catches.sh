#!/usr/bin/env bash
# The layer check refuses what it is there to refuse: a tree with one
# include going up and one between two subsystems fails, naming both; the
# same tree without them passes. Every spelling the compiler takes is
# caught, and a header a dependency file lists that no include read
# reaches.
set -u
check="$(dirname "$0")/check_layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,shell,proposalfile,application,landrecords,ulc,app}
printf '#include "platform/Convert.h"\n' >"$tree/shell/a.cpp"
printf '#include "shell/a.h"\n#include "proposalfile/ProposalDocument.h"\n' >"$tree/ulc/b.cpp"
printf '#include "ulc/b.h"\n#include "landrecords/c.h"\n' >"$tree/app/main.cpp"
printf '#include "c.h"\n#include "../shell/a.h"\n#include <QString>\n// #include "ulc/b.h"\n' >"$tree/landrecords/c.cpp"
bash "$check" "$tree" >/dev/null || { echo "a sound tree was refused: $(bash "$check" "$tree")"; exit 1; }
printf '#include "application/x.h"\n' >"$tree/proposalfile/up.cpp"
printf '#include "ulc/b.h"\n' >"$tree/landrecords/across.cpp"
out=$(bash "$check" "$tree") && { echo "the check passed a tree with faults"; exit 1; }
grep -q 'upward include: ./proposalfile/up.cpp' <<<"$out" || { echo "missed the upward include: $out"; exit 1; }
grep -q 'include between subsystems.*landrecords/across.cpp' <<<"$out" || { echo "missed the include between subsystems: $out"; exit 1; }
rm "$tree/proposalfile/up.cpp" "$tree/landrecords/across.cpp"

# Odd spellings, each alone in a sound tree: "file|text|what the check says".
status=0
while IFS='|' read -r file text said; do
  printf '%b' "$text" >"$tree/$file"
  out=$(bash "$check" "$tree") && { echo "passed $file holding: $text"; status=1; }
  grep -q "$said.*$file" <<<"$out" || { echo "missed in $file ($text): $out"; status=1; }
  rm "$tree/$file"
done <<'SPELLINGS'
landrecords/blanks.cpp|   #include "ulc/b.h"\n|include between subsystems
landrecords/hash.cpp|#  include "ulc/b.h"\n|include between subsystems
landrecords/angle.cpp|#include <ulc/b.h>\n|include between subsystems
landrecords/relative.cpp|#include "../ulc/b.h"\n|include between subsystems
landrecords/digraph.cpp|%:include "ulc/b.h"\n|include between subsystems
landrecords/continued.cpp|#include \\\n  "ulc/b.h"\n|include between subsystems
landrecords/comment.cpp|/* the scrutiny */ #include "ulc/b.h"\n|include between subsystems
landrecords/macro.cpp|#define ULC "ulc/b.h"\n#include ULC\n|an include this check cannot read
proposalfile/relative.cpp|#include "../application/x.h"\n|upward include
SPELLINGS

# A header the compiler took that no include read reaches: a dependency
# file of the build lists it.
mkdir -p "$tree/build/CMakeFiles/core.dir/landrecords"
: >"$tree/ulc/b.h"
sleep 0.01
printf 'CMakeFiles/core.dir/landrecords/c.cpp.o: ../landrecords/c.cpp \\\n /usr/include/stdc-predef.h ../ulc/b.h\n' \
  >"$tree/build/CMakeFiles/core.dir/landrecords/c.cpp.o.d"
out=$(bash "$check" "$tree" "$tree/build") && { echo "passed a header no include read reaches"; status=1; }
grep -q 'an include this check did not read: ./landrecords/c.cpp takes ulc/b.h' <<<"$out" || { echo "missed the dependency file: $out"; status=1; }
# Left aside once a file it lists is newer.
sleep 0.01
touch "$tree/landrecords/c.cpp"
bash "$check" "$tree" "$tree/build" >/dev/null || { echo "an out-of-date dependency file was judged"; status=1; }
exit $status
