#!/usr/bin/env bash
# Start-up time against a minimal Qt MDI program, and the idle CPU use of the
# main window with one child window open. Runs under a virtual X server.
# Usage: bash bench/run.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20}"
bash scripts/build.sh >/dev/null
exec xvfb-run -a -s "-screen 0 1600x1000x24" bash bench/measure.sh "$runs"
