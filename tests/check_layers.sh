#!/usr/bin/env bash
# The layers of src/ include one way: platform under shell under the
# subsystems under the main window (app). Lists every include that goes up.
set -u
cd "$(dirname "$0")/../src"
rank() {
  case "$1" in
    platform) echo 0 ;;
    shell) echo 1 ;;
    application|reports|landrecords|ulc|reader|certificates) echo 2 ;;
    app) echo 3 ;;
    *) echo 9 ;;
  esac
}
status=0
while IFS= read -r line; do
  file=${line%%:*}; file=${file#./}
  target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$line")
  from=${file%%/*}
  if [ "$(rank "$target")" -gt "$(rank "$from")" ]; then
    echo "upward include: $line"
    status=1
  fi
done < <(grep -rnE '^#include "[a-z]+/' --include=*.h --include=*.cpp .)
exit $status
