#!/usr/bin/env bash
# Runs one share of a QtTest program's cases, so that a long program can be
# split over several ctest entries that run side by side:
#
#   shard.sh PROGRAM SHARE SHARES
#
# The cases are the rows the program itself lists with -datatags (a
# function and a data tag; a function without data is one case), in its
# order; share k of n runs the k-th case, the (k+n)-th, and so on, all in
# one process (initTestCase and cleanupTestCase run there as for the whole
# program). A new function or row is in the listing, so it is run without
# anything here or in CMake being edited. A function whose tags QtTest
# could not select one by one (a tag given twice, which selects only its
# first row, or one with a letter the listing cannot print) is one case
# taken whole; when the program cannot list its rows, its functions
# (-functions) are the cases.
set -uo pipefail

if [ $# -ne 3 ] || ! [[ $2 =~ ^[0-9]+$ && $3 =~ ^[0-9]+$ ]] || [ "$2" -lt 1 ] || [ "$2" -gt "$3" ]; then
  echo "usage: $0 PROGRAM SHARE SHARES (1 <= SHARE <= SHARES)" >&2
  exit 2
fi
program=$1 share=$2 shares=$3
name=$(basename "$program")

# Each function in the program's order, and its tags ("Class function tag"
# lines; "Class function" for a function without data).
order=()
declare -A tagsOf=() whole=() seen=()
listed=1
if listing=$("$program" -datatags 2>/dev/null) && [ -n "$listing" ]; then
  class=${listing%% *}
  while IFS= read -r line; do
    [[ $line == "$class "* ]] || continue
    rest=${line#"$class "}
    function=${rest%% *}
    function=${function%"()"}
    if [ -z "${seen[$function]:-}" ]; then
      seen[$function]=1
      order+=("$function")
    fi
    [ "$rest" != "${rest#* }" ] || continue
    tag=${rest#* }
    # Global data (initTestCase_data) or a tag QtTest cannot select alone.
    if [[ $tag == *__global__* || $tag == *"?"* || -n ${seen[$function:$tag]:-} ]]; then
      whole[$function]=1
    fi
    seen[$function:$tag]=1
    tagsOf[$function]+="$tag"$'\n'
  done <<<"$listing"
else
  listed=0
  errors=$(mktemp)
  trap 'rm -f "$errors"' EXIT
  functions=$("$program" -functions 2>"$errors") || {
    echo "$name -functions failed:" >&2
    cat "$errors" >&2
    exit 1
  }
  while IFS= read -r line; do
    line=${line%"()"}
    [ -z "$line" ] || order+=("$line")
  done <<<"$functions"
fi
if [ ${#order[@]} -eq 0 ]; then
  echo "$name lists no test function" >&2
  exit 1
fi

cases=()
for function in "${order[@]}"; do
  if [ -n "${whole[$function]:-}" ] || [ -z "${tagsOf[$function]:-}" ]; then
    cases+=("$function")
    continue
  fi
  while IFS= read -r tag; do
    cases+=("$function:$tag")
  done <<<"${tagsOf[$function]%$'\n'}"
done

mine=()
for ((i = share - 1; i < ${#cases[@]}; i += shares)); do
  mine+=("${cases[i]}")
done
if [ $listed -eq 1 ]; then
  echo "$name: share $share of $shares: ${#mine[@]} of its ${#cases[@]} cases"
else
  echo "$name: share $share of $shares: ${#mine[@]} of its ${#cases[@]} functions ($name -datatags could not list its rows)"
fi
if [ ${#mine[@]} -eq 0 ]; then
  exit 0
fi

"$program" "${mine[@]}"
status=$?
if [ $status -ne 0 ]; then
  echo "This share alone: bash $0 $program $share $shares"
  echo "One case: $program 'function:tag' (or the function alone)"
fi
exit $status
