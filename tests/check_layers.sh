#!/usr/bin/env bash
# The layers of src/ include one way: platform under shell under the
# proposal file under the subsystems under the main window (app). Lists
# every include that goes up, and every include from one subsystem folder
# into another that is not listed below with its reason. Checks src/, or
# the folder given.
set -u
cd "${1:-$(dirname "$0")/../src}"
rank() {
  case "$1" in
    platform) echo 0 ;;
    shell) echo 1 ;;
    proposalfile) echo 2 ;;
    application|reports|landrecords|ulc|certificates) echo 3 ;;
    app) echo 4 ;;
    *) echo 9 ;;
  esac
}
# Includes between subsystem folders that are allowed: "from-file included-file  reason".
allowed=(
  "reports/rptDiscretionNewCase_layout.cpp application/DiscretionRules.h  the printed new case lists the rules the discretion window holds"
  "application/frmDocCheckList.cpp landrecords/mdlLandRecords.h  the checklist's extract icons go by the extract count of the saved relation"
)
is_allowed() {
  local from=$1 target=$2 entry
  for entry in "${allowed[@]}"; do
    read -r f t _ <<<"$entry"
    if [ "$f" = "$from" ] && [ "$t" = "$target" ]; then
      return 0
    fi
  done
  return 1
}
status=0
while IFS= read -r line; do
  file=${line%%:*}; file=${file#./}
  included=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$line")
  target=${included%%/*}
  from=${file%%/*}
  if [ "$(rank "$target")" -gt "$(rank "$from")" ]; then
    echo "upward include: $line"
    status=1
  elif [ "$(rank "$target")" -eq 3 ] && [ "$(rank "$from")" -eq 3 ] && [ "$target" != "$from" ] \
       && ! is_allowed "$file" "$included"; then
    echo "include between subsystems (list it with its reason in tests/check_layers.sh): $line"
    status=1
  fi
done < <(grep -rnE '^#include "[a-z]+/' --include=*.h --include=*.cpp .)
exit $status
