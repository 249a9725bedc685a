#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what clang-format (the root .clang-format) makes of it; prints the
# files and the first differences. Reformat with: git ls-files -- '*.h' '*.cpp' | xargs clang-format -i
# Braces around every statement that an if, else, for, while or do controls are part of the format too; this
# clang-format cannot insert them (InsertBraces came with clang-format 15), so scripts/check-tidy.py holds them with
# clang-tidy's readability-braces-around-statements in the same pass as the naming rules.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files -- '*.h' '*.cpp')
if [ -z "$files" ]; then
  exit 0
fi
if ! echo "$files" | xargs -P "$(nproc)" -n 50 clang-format --dry-run --Werror 2>/tmp/kes-format.$$; then
  grep -E '^[^ ].*: error:' /tmp/kes-format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  head -n 40 /tmp/kes-format.$$
  rm -f /tmp/kes-format.$$
  exit 1
fi
rm -f /tmp/kes-format.$$
