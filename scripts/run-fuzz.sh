#!/usr/bin/env bash
# Runs every fuzz target of a build folder over its seed corpus, then on a bounded number of new inputs.
# A crash, leak or time-out fails the run. The corpus folders are not written to.
set -euo pipefail
build="$1"
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${KES_FUZZ_RUNS:-20000}"
shopt -s nullglob
count=0
for target in "$build"/fuzz/*_fuzz; do
  name="$(basename "$target")"
  corpus="$top/fuzz/corpus/$name"
  scratch="$(mktemp -d)"
  echo "fuzz: $name ($runs inputs)"
  if ! "$target" -runs="$runs" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
        "$scratch" "$corpus" >"$scratch.log" 2>&1; then
    tail -n 60 "$scratch.log"
    rm -rf "$scratch" "$scratch.log"
    echo "fuzz: $name FAILED"
    exit 1
  fi
  rm -rf "$scratch" "$scratch.log"
  count=$((count + 1))
done
echo "fuzz: $count targets passed"
