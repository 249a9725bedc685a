#!/usr/bin/env bash
# Runs every fuzz target of a build folder over its seed corpus, then on a bounded number of new inputs.
# A crash, leak or time-out fails the run. The corpus folders are not written to. Targets run side by side, as many
# at once as there are cores (KES_JOBS to choose), each on one core: a target's summary line is printed when it ends.
#
# Bounds (environment): KES_FUZZ_RUNS inputs per target (20000); KES_FUZZ_TIMEOUT seconds for any one input (5:
# a single slow input fails at once instead of holding CI for minutes); KES_FUZZ_TOTAL seconds per target (300:
# a target that is merely slow on every input stops there and says how far it got).
set -euo pipefail
build="$1"
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${KES_FUZZ_RUNS:-20000}"
timeout="${KES_FUZZ_TIMEOUT:-5}"
total="${KES_FUZZ_TOTAL:-300}"
jobs="${KES_JOBS:-$(nproc)}"

# One target: its summary line, or the tail of its log and a failure.
fuzz_one() {
  local target="$1"
  local name corpus scratch done_line
  name="$(basename "$target")"
  corpus="$top/fuzz/corpus/$name"
  scratch="$(mktemp -d)"
  if ! "$target" -runs="$runs" -max_len=4096 -timeout="$timeout" -max_total_time="$total" -rss_limit_mb=2048 \
        -print_final_stats=0 "$scratch" "$corpus" >"$scratch.log" 2>&1; then
    # One write, so that the lines of targets ending at the same time do not mix into it.
    printf '%s\nfuzz: %s FAILED\n' "$(tail -n 60 "$scratch.log")" "$name"
    rm -rf "$scratch" "$scratch.log"
    return 1
  fi
  # libFuzzer's last line: "Done <n> runs in <s> second(s)".
  done_line="$(grep -E '^Done [0-9]+ runs' "$scratch.log" | tail -n 1 || true)"
  echo "fuzz: $name: ${done_line#Done }"
  rm -rf "$scratch" "$scratch.log"
}

shopt -s nullglob
count=0
failed=0
running=0
for target in "$build"/fuzz/*_fuzz; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  [ "$failed" -eq 0 ] || break
  fuzz_one "$target" &
  running=$((running + 1))
  count=$((count + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "fuzz: $count targets passed"
