#!/usr/bin/env bash
# Holds the C++ lines that this tree changes against the main branch (committed or not) to the naming rules of the
# root .clang-tidy; names that stand elsewhere keep theirs. Needs the compile commands of a build (argument: the
# build folder, default build/dev). KES_NAMING_BASE names another branch or commit to compare with.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
base_ref="${KES_NAMING_BASE:-main}"
if ! base=$(git merge-base HEAD "$base_ref" 2>/dev/null); then
  echo "check-naming: no branch '$base_ref' to compare with, nothing checked"
  exit 0
fi
changes=$(git diff -U0 "$base" -- '*.cpp' '*.h')
if [ -z "$changes" ]; then
  exit 0
fi
report=$(echo "$changes" | clang-tidy-diff -p1 -path "$build" -quiet -j 3 \
  -iregex '(engine|app|tools|testing|platform/(basilo|kesmv|plog|deskscript))/.*\.(cpp|h)' 2>&1 || true)
breaches=$(echo "$report" | grep -E '(warning|error): .*\[readability-identifier-naming' || true)
if [ -n "$breaches" ]; then
  echo "$breaches"
  echo "check-naming: names against the rules of .clang-tidy in the changed lines"
  exit 1
fi
