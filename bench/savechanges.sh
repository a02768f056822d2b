#!/usr/bin/env bash
# Damages every part of the golden proposal files in turn, opens and saves
# each damaged file, and lists the values the save changed without a note at
# Open and those whose notes do not give the value read and what the save
# writes (bench/savechanges_harness.cpp; SAVECHANGES_UNTOLD=0 leaves the
# second check out), and each date given its month by name that the save
# writes neither as that date nor as written (DATE); the plot rows of 8(4)
# orders and the dates of the ULC orders, which the golden files give none
# of, on the file with every record and block filled in ("filled:"). A save
# refused as a note at Open said it would be (a ticked document without its
# pages, a payment text the window refuses) is listed as ANNOUNCED and is no
# finding; any other refused save is. A line of a box that shows a
# character that cannot be seen unmarked is a finding (UNSEEN). Free texts
# also get texts whose Windows-1252 bytes are also UTF-8, which must open as
# written. Every date part also gets the forms of the date table (5th July
# 2014, July 5, 2014, 05-JUL-14, ...): one read saved as another date, or
# one that gives no day saved as a date of its month, is DATE; every number,
# count, date, answer, tick, code of a list and the whole plot relation gets
# blanks, tabs and line breaks around it, which are blanks: saved as
# anything but the value, or as written where it is no free text, is CELL. The
# encoding table: values retyped in UTF-8 (each kind of character of two
# bytes among them: Greek, Latin Extended-A, Cyrillic, Arabic, a letter in
# decomposed form), the old program's Windows-1252 accented capitals (whose
# bytes are UTF-8 of Latin Extended-B, IPA, a spacing modifier, Syriac, NKo),
# both kinds at once, a value UTF-8 in part, the whole file in UTF-8, each
# file judged by its bytes (bench/savechanges_tables.h): read otherwise than
# the table says, a box where the table says none, a value that reads
# otherwise the other way without a note quoting both true readings, a box
# that does not say the reading taken, are ENCODING. A file of more than
# three records or blocks of a kind (realistic.xml, filled.xml) gets the tables' forms
# alone. In either mode a harness process that ends otherwise than done (a
# crash, a harness that does not start) is a finding (ENDED). Usage:
# bench/savechanges.sh [workers] [files...]; the files default to
# tests/fixtures/proposals/{minimal,full,realistic,filled}.xml. SAVECHANGES_STRUCTURE=1 damages
# the elements instead (tags changed, elements doubled, moved, left out, an
# unknown sibling or child put in; a child of Annexure B put in front of the
# answer before it, and children read by their names moved within their
# parent, also on the files with every open question answered Yes and No: a
# save of other bytes than the file moved from is ORDER; records and blocks
# also moved into every other element, wrapped in an unknown one and put into
# the one before them; every tag written as each other name one change from
# it, in capitals, in small letters, with a separator before its number, with
# a character that cannot be seen; sections moved into every other section,
# list, record, block and value; parts to the end of every other record and
# block and, sampled, into values; a record's or block's part to the start,
# the middle and before the own part of its name of every other of its kind;
# runs of two and three neighbouring parts, and all a record or block holds
# (the emptied one left standing), to the start, middle, end and before the
# own part of the next record or block of its kind and the one before it,
# also on the file with every record and block filled in; on that file with
# its extracts and blocks given twice, two parts of one name moved at once
# into two others; every block's whole 8(4) order pasted before every other
# block's own, every record's and block's whole content into every
# other of its list, also with the emptied one deleted, and every record's
# and block's own tags deleted, its parts left standing (unwrap): where the
# file's records and blocks differ in their
# facts, a save of other bytes than the file pasted in is ELSEWHERE; on the
# file with one of two blocks whose orders share a kind holding a 20(a)(1)
# scheme and the other none ("scheme:"), that one's content pasted into
# every other block; a file of more than three records or blocks of a kind
# (realistic.xml; filled.xml, whose every block holds an 8(4) order) runs
# these pastes alone; the root's DEPARTMENT and each block's DOCTYPE in another letter
# case, with blanks, left out, in other digits, with a character that cannot
# be seen; the whole file in UTF-8 with and without a mark or a declaration
# and as Windows-1252 under a UTF-8 declaration; each text value retyped in
# UTF-8 in the Windows-1252 file) and lists the values, parts
# and names the save loses without a note, a part's value in another record
# or block that no note quotes, an attribute written otherwise without a
# note giving both values, a file in another encoding that does not save as
# the golden one or was read as UTF-8 unsaid, a value its bytes give
# otherwise read the other way that no note quotes both ways, the notes that deny an element
# the file holds, those that claim of a record or block what the file does
# not hold (one made where it stands or by counts the file does not give,
# none lacking a part of the one deleted, its orders held by no block, a
# part agreeing with another's facts than its own: CLAIMS), and those that
# say nothing tells two parts apart of two
# that differ (or of any two, where a whole content or 8(4) order was pasted
# among records and blocks that differ in their facts), in
# build/bench/savechanges-structure/.
set -euo pipefail
cd "$(dirname "$0")/.."
workers="${1:-$(nproc)}"
shift || true
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(tests/fixtures/proposals/minimal.xml tests/fixtures/proposals/full.xml tests/fixtures/proposals/realistic.xml
  tests/fixtures/proposals/filled.xml)
cmake --build build --target savechanges_harness -j4 >/dev/null
structure=0
[ "${SAVECHANGES_STRUCTURE:-0}" = 0 ] || structure=1
out=build/bench/savechanges
[ "$structure" = 0 ] || out=build/bench/savechanges-structure
mkdir -p "$out"
# A copy of the harness and the library it uses, so that the build may go on
# while it runs.
snap=$(mktemp -d)
trap 'rm -rf "$snap"' EXIT
cp build/bench/savechanges_harness build/libuzoviri_core.so "$snap"/
export LD_LIBRARY_PATH="$snap${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
# Each worker runs its share in processes of a hundred runs each, so a run
# that ends the process loses little.
chunk=100
for file in "${files[@]}"; do
  name=$(basename "$file" .xml)
  # A run on more workers left more share files: none of them is read now.
  rm -f "$out/$name".*.txt
  for ((i = 0; i < workers; i++)); do
    (
      from=0
      : >"$out/$name.$i.txt"
      while :; do
        rc=0
        SAVECHANGES_FROM=$from SAVECHANGES_RUNS=$chunk QT_QPA_PLATFORM=offscreen \
          "$snap"/savechanges_harness "$file" "$i/$workers" >>"$out/$name.$i.txt" 2>/dev/null || rc=$?
        # A process that ends otherwise than done (0) or with runs left (3)
        # ended on a run: that is a finding, and the share goes on past it.
        # A harness that does not start at all is one too, not a clean list.
        if [ "$rc" -ne 0 ] && [ "$rc" -ne 3 ]; then
          echo "ENDED the harness ended with $rc in the runs from $from of share $i/$workers" >>"$out/$name.$i.txt"
          [ "$rc" -ne 126 ] && [ "$rc" -ne 127 ] || break
          rc=3
        fi
        [ "$rc" -eq 3 ] || break
        from=$((from + chunk))
      done
    ) &
  done
  wait
  cat "$out/$name".*.txt | grep -v '^DONE' | sort >"$out/$name.txt" || true
  # The structural runs' figures, summed over the workers' processes.
  if [ "$structure" = 0 ]; then
    # A save refused as the Open box said it would be (ANNOUNCED) is no
    # finding; its line stays in the list for reading.
    echo "$name: $(grep -vc '^ANNOUNCED' "$out/$name.txt") findings, $(grep -c '^ANNOUNCED' "$out/$name.txt") saves refused as the Open box said, in $out/$name.txt"
  else
    echo "$name: $(wc -l <"$out/$name.txt") lines (files refused, findings) in $out/$name.txt"
    cat "$out/$name".*.txt | awk '/^DONE/ { runs += $2; refused += $6; clean += $8; found += $10 }
      END { printf "%d damages: %d refused, %d clean, %d findings\n", runs, refused, clean, found }'
  fi
done
