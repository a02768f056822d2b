#!/usr/bin/env bash
# Compiles with clang++ every source the proposal reader's fuzz target takes
# (bench/fuzz.sh builds it with clang): the system's code, each source as
# this build compiles it (its compile_commands.json: the same include paths,
# defines, standard and forced header), and bench/fuzz_proposal_reader.cpp
# with the same flags. GCC takes some code clang refuses (clang 14, Debian
# 12's, takes no structured binding into a lambda): this finds it without a
# fuzz build. Syntax and meaning only (-fsyntax-only), no code made; the
# forced header is read once into a precompiled header of clang's own, and
# the compiles run side by side, one per core. Lists the errors of each
# source that fails.
#
# Usage: check_clang.sh build-folder [source-folder]; the build folder must
# have been configured (CMAKE_EXPORT_COMPILE_COMMANDS, set in CMakeLists.txt)
# and built (the sources of moc, and the forced header, are made by it).
set -u
build=$(cd "${1:?usage: check_clang.sh build-folder [source-folder]}" && pwd) || exit 2
root=$(cd "${2:-$(dirname "$0")/..}" && pwd) || exit 2
commands="$build/compile_commands.json"
if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: scripts/setup.sh installs it (Debian's clang package)"
  exit 1
fi
if [ ! -f "$commands" ]; then
  echo "no $commands: configure the build with CMake (CMakeLists.txt asks for the file)"
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The commands of the system's code, as the build runs them; the one that
# makes the build's own precompiled header aside.
grep -o '"command": ".*"' "$commands" | grep -F 'CMakeFiles/uzoviri_objects.dir/' | grep -v -e '-x c++-header' \
  | sed -e 's/^"command": "//' -e 's/"$//' -e 's/\\"/"/g' -e 's/\\\\/\\/g' >"$work/commands"
count=$(wc -l <"$work/commands")
if [ "$count" -eq 0 ]; then
  echo "no source of uzoviri_objects in $commands"
  exit 1
fi
# The forced header, copied beside no precompiled header of GCC's, so that
# clang reads the one made here.
forced=$(head -n1 "$work/commands" | grep -o -e '-include [^ ]*cmake_pch\.hxx' | cut -d' ' -f2)
if [ -n "$forced" ]; then
  cp "$forced" "$work/forced.hxx"
fi
# clang++ in place of the compiler, no object written, the forced header
# the copy.
sed -i -e 's/^[^ ]* /clang++ -fsyntax-only /' -e 's/ -o [^ ]*//' -e 's/ -c / /' \
  -e "s# -include [^ ]*cmake_pch\.hxx# -include $work/forced.hxx#" "$work/commands"
# The fuzz target's own source, with the flags of the others.
head -n1 "$work/commands" | sed "s# [^ ]*\$# $root/bench/fuzz_proposal_reader.cpp#" >>"$work/commands"
count=$((count + 1))

if [ -n "$forced" ]; then
  # Made as the build makes its own: an empty source that includes it.
  : >"$work/forced.hxx.cxx"
  pch=$(head -n1 "$work/commands" | sed -e 's/ -fsyntax-only / /' -e 's/ -Winvalid-pch//' \
    -e "s# [^ ]*\$# -x c++-header -o $work/forced.hxx.pch $work/forced.hxx.cxx#")
  if ! (cd "$build" && eval "$pch") >"$work/pch.log" 2>&1; then
    echo "clang++ could not read the forced header $forced:"
    cat "$work/pch.log"
    exit 1
  fi
fi

mkdir -p "$work/run"
n=0
while IFS= read -r command; do
  n=$((n + 1))
  printf 'cd %q && %s >%q 2>&1 || { echo failed >%q; }\n' "$build" "$command" "$work/run/$n.log" "$work/run/$n.failed" >"$work/run/$n.sh"
done <"$work/commands"
find "$work/run" -name '*.sh' -print0 | xargs -0 -n1 -P "$(nproc)" bash
failed=0
for mark in "$work"/run/*.failed; do
  [ -e "$mark" ] || continue
  failed=$((failed + 1))
  echo "---- $(sed -n "$(basename "${mark%.failed}")p" "$work/commands" | grep -o '[^ ]*$')"
  grep -A3 'error:' "${mark%.failed}.log" | head -n 60
done
echo "clang++ $(clang++ -dumpversion): $count sources, $failed failed"
[ "$failed" -eq 0 ]
