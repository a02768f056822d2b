#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine, when it is missing.
set -euo pipefail
# The reports print Arial in Liberation Sans (metric-compatible) and Verdana in
# DejaVu Sans (of nearly the same widths), so layouts keep their widths.
# Names and addresses typed in Marathi or Hindi show and print in Lohit
# Devanagari, which neither of those two fonts covers.
# The proposal reader's fuzz target is built with clang (bench/fuzz.sh); a
# test compiles its sources with clang++ too (tests/check_clang.sh).
packages=(cmake make g++ clang qt6-base-dev libgl-dev xvfb xauth fonts-dejavu-core fonts-liberation2 fonts-lohit-deva)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
