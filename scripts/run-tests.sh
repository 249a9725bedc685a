#!/usr/bin/env bash
# Runs the tests of a build folder with ctest (each GoogleTest binary in one process, or a few shards of it) and
# sums them up: the number of tests run, passed, failed and skipped, and the names of the failing ones.
#
#   scripts/run-tests.sh <build-folder> [ctest options...]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
shift
jobs="${KES_JOBS:-$(nproc)}"
# The tests that need a screen start an X server of their own (Xvfb); the desktop of whoever runs them is never used.
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$build/test-results" "$build/Testing/Temporary/LastTestsFailed.log"
status=0
ctest --test-dir "$build" -j "$jobs" --output-on-failure --no-tests=error "$@" || status=$?
python3 "$top/scripts/test-summary.py" "$build" || status=1
exit "$status"
