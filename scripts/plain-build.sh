#!/usr/bin/env bash
# Configures and builds the project without a preset, as a user, a packager or an IDE does: the given compiler
# (default: the system's GCC), the given build type (default: Release), ccache as usual, warnings as errors so
# that this compiler's warnings stay fixed as well as clang's.
#
#   scripts/plain-build.sh [gcc|clang] [Release|Debug] [all|programs] [unity]
#
# Without "all" it builds every library and program, which CI does on every run; with "all" also every test and
# benchmark, which is worth doing by hand with both compilers and both build types after a change to the build or a
# compiler upgrade. With "unity" (CI's GCC step) each library is compiled in batches of files: the same code and
# warnings at about half the cost; without it every file is compiled on its own, with no precompiled header, which
# also shows a file that leaves out a standard header it uses.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$top"
compiler="${1:-gcc}"
type="${2:-Release}"
scope="${3:-programs}"
batches="${4:-}"
case "$compiler" in
  gcc) cc=gcc cxx=g++ ;;
  clang) cc=clang cxx=clang++ ;;
  *) echo "usage: $0 [gcc|clang] [Release|Debug] [all|programs] [unity]" >&2; exit 2 ;;
esac
build="build/plain-$compiler-${type,,}"
unity=OFF
if [ "$batches" = unity ]; then
  unity=ON
  build="$build-unity"
elif [ -n "$batches" ]; then
  echo "usage: $0 [gcc|clang] [Release|Debug] [all|programs] [unity]" >&2
  exit 2
fi
targets=()
if [ "$scope" != all ]; then
  # Every program of the tree (the libraries come with them): the application with the tools it runs at build time,
  # the mesh-decimation program, the headless engine runner and the sample-case and report makers.
  targets=(--target kestrova vesk_version package_writer font_map_writer place_file_writer vesk_resource Pellacor
    vesk_run kes_make_sample kes_make_report plat_video_decoder)
fi
CC=$cc CXX=$cxx cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DKES_WERROR=ON -DKES_UNITY_LIBS=$unity >/dev/null
cmake --build "$build" -j "$jobs" "${targets[@]}"
echo "plain build: $compiler $type ($scope${batches:+, $batches}) passed"
