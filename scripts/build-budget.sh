#!/usr/bin/env bash
# The cold-build budget: what ./test costs on a machine with a given number of cores and an empty cache.
# Configures the dev preset into a fresh folder, builds it with ccache off, runs every test and every fuzz target
# exactly as ./test does, all pinned to <cores> CPUs with taskset, and prints where the minutes went.
#
#   scripts/build-budget.sh [cores] [build-folder]      (defaults: 2, build/budget; the folder is removed first)
#   KES_BUDGET_CPUS=4-5 scripts/build-budget.sh 2       (pick the CPUs; default: the last <cores> ones)
#   KES_BUDGET_CONFIGURE="-DKES_PCH=OFF" scripts/build-budget.sh 2    (extra configure options: measure a measure)
#   KES_BUDGET_CI=1 scripts/build-budget.sh 2           (the whole of .ci/run: then also ./run's release build and
#                                                        its job, the release tests and the GCC step, each into its
#                                                        usual folder, which is removed first: use a fresh clone)
#
# "wall" is elapsed time; "cpu" is user plus system time of everything the step ran. Build steps are split by
# what they produce (from ninja's log): compile (objects, precompiled headers), link (programs), other (archives,
# generated assets). The ten slowest objects show where compile time goes next.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$top"

cores="${1:-2}"
build="${2:-build/budget}"
last=$(($(nproc) - 1))
cpus="${KES_BUDGET_CPUS:-$((last - cores + 1))-$last}"
pin=(taskset -c "$cpus")
export CCACHE_DISABLE=1
report="$(mktemp)"
trap 'rm -f "$report" "$report".*' EXIT

# Runs a step pinned to the CPUs and records "<name> <wall s> <cpu s>".
step() {
  local name="$1"
  shift
  /usr/bin/time -f "%e %U %S" -o "$report.t" "${pin[@]}" "$@"
  read -r wall user sys <"$report.t"
  echo "$name $wall $(echo "$user + $sys" | bc)" >>"$report"
}

echo "budget: $cores cores (CPUs $cpus), ccache off, folder $build${KES_BUDGET_CONFIGURE:+, options $KES_BUDGET_CONFIGURE};" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"
rm -rf "$build"
read -r -a extra <<<"${KES_BUDGET_CONFIGURE:-}"
step configure cmake --preset dev -B "$build" "${extra[@]}" >/dev/null
step build cmake --build "$build" -j "$cores"
step test scripts/offline.sh env KES_JOBS="$cores" KES_REQUIRE_REAL_PARTS=1 scripts/run-tests.sh "$build" >"$report.ctest" ||
  { tail -n 80 "$report.ctest"; exit 1; }
tail -n 1 "$report.ctest"
step fuzz scripts/run-fuzz.sh "$build"
# The whole-tree checks of ./test, the naming check with an empty cache of its own.
tidy_cache="$(mktemp -d)"
step checks env KES_JOBS="$cores" KES_TIDY_CACHE="$tidy_cache" bash -c \
  "python3 scripts/check-layers.py && scripts/check-format.sh && python3 scripts/check-tidy.py '$build'" >/dev/null
rm -rf "$tidy_cache"
if [ -n "${KES_BUDGET_CI:-}" ]; then
  rm -rf build/release build/plain-gcc-release-unity
  step run env -u DISPLAY -u WAYLAND_DISPLAY KES_JOBS="$cores" ./run >/dev/null
  step release-test scripts/offline.sh env KES_JOBS="$cores" KES_REQUIRE_REAL_PARTS=1 scripts/run-tests.sh \
    build/release >"$report.ctest" || { tail -n 80 "$report.ctest"; exit 1; }
  tail -n 1 "$report.ctest"
  step gcc env KES_JOBS="$cores" scripts/plain-build.sh gcc Release programs unity >/dev/null
fi
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

minutes() { echo "scale=1; $1 / 60" | bc | sed 's/^\./0./'; }
echo
echo "budget: $cores cores, ccache off (load average at the end $load_after)"
total_wall=0
total_cpu=0
while read -r name wall cpu; do
  printf '  %-10s %6s min wall %6s min cpu\n' "$name" "$(minutes "$wall")" "$(minutes "$cpu")"
  total_wall=$(echo "$total_wall + $wall" | bc)
  total_cpu=$(echo "$total_cpu + $cpu" | bc)
done <"$report"
printf '  %-10s %6s min wall %6s min cpu\n' total "$(minutes "$total_wall")" "$(minutes "$total_cpu")"

# ninja's log: start and end in ms, one line per output; outputs of one command share start, end and hash.
awk -F'\t' '!/^#/ && !seen[$1 FS $2 FS $5]++ { print $2 - $1 "\t" $4 }' "$build/.ninja_log" >"$report.log"
while IFS=$'\t' read -r ms out; do
  case "$out" in
    *.o | *.pch | *.gch) kind=compile ;;
    *.a) kind=other ;;
    *) if [ -f "$build/$out" ] && [ -x "$build/$out" ]; then kind=link; else kind=other; fi ;;
  esac
  echo "$kind $ms"
done <"$report.log" |
  awk '{ sum[$1] += $2; n[$1]++ } END { for (k in sum) printf "  %-10s %6.1f job-min in %d steps\n", k, sum[k] / 60000, n[k] }' |
  sort
echo "  slowest objects:"
# awk reads the whole list (head would close the pipe early, and sort's broken pipe would fail the script).
grep -E '\.(o|pch|gch)$' "$report.log" | sort -rn |
  awk -F'\t' 'NR <= 10 { printf "  %8.1f s  %s\n", $1 / 1000, $2 }'
