#!/usr/bin/env bash
# Installs the Debian packages Quietra needs (only those missing) and configures the build.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev
  libfreeimage-dev
  ocl-icd-libopencl1 ocl-icd-opencl-dev pocl-opencl-icd
  libgtest-dev libgmock-dev libbenchmark-dev
  libraw-dev libraw-bin libexiv2-dev libtiff-dev zlib1g-dev libpng-dev libjpeg-dev
  xvfb xauth xdotool imagemagick
  python3-skimage
  poppler-utils
  libvips-tools
  libavformat-dev libavcodec-dev libavutil-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
