#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with. Idempotent and quiet:
# nothing happens when all are present; the package lists are refreshed only when one is missing.
set -euo pipefail

packages=(
  # toolchain and build
  cmake ninja-build ccache clang libclang-rt-14-dev lld pkg-config
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # reference library of the math tests
  libglm-dev
  # locale data: tests read numbers under a locale with a decimal comma
  locales
  # resource framework: XML parser and archive compression (zlib is also the CRC-32 reference)
  libexpat1-dev zlib1g-dev
  # 2D drawing of the headless device contexts
  libcairo2-dev libfontconfig-dev fonts-dejavu-core
  # DXF drawings and JPEG pictures of the 2D scene library
  libdxflib-dev libjpeg62-turbo-dev
  # the compound file that holds a ".kes" document
  libgsf-1-dev
  # the settings file "KesConfig.xml"
  libpugixml-dev
  # the debug font rendered at build time (tools/font_map_writer: cairo-ft over FreeType, the font from DejaVu)
  libfreetype-dev
  # HTTP and HTTPS of the update check (behind the platform layer's internet calls)
  libcurl4-openssl-dev
  # the physics tests and benchmarks compare the engine's solver and scenes with ODE (never linked by the engine)
  libode-dev
  # checks of the design's rules run by ./test: include layering (python3), names (clang-tidy); format (clang-format)
  python3 clang-tidy clang-format
  # reference of the image halving benchmark (cv::resize with INTER_AREA; bench/ only)
  libopencv-imgproc-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A locale whose decimal separator is ',' (the number-parsing tests skip their locale case without it).
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || echo "note: locale de_DE.UTF-8 not generated"
fi
