#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with. Idempotent and quiet:
# nothing happens when all are present; the package lists are refreshed only when one is missing.
set -euo pipefail

packages=(
  # toolchain and build
  cmake ninja-build ccache clang libclang-rt-14-dev lld
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # 2D drawing of the headless device contexts
  libcairo2-dev libfontconfig-dev fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
