#!/usr/bin/env bash
# Installs what is missing on Debian 12, then configures and builds Pegelwart
# into build/. Sourced by run.sh and test.sh.
set -euo pipefail

PEGELWART_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PEGELWART_BUILD="$PEGELWART_ROOT/build"

packages=(
  cmake g++ make
  qt6-base-dev qt6-translations-l10n libgl-dev
  googletest libgtest-dev libgmock-dev
  fonts-liberation
  xvfb xauth x11-utils xdotool xclip imagemagick
  shared-mime-info desktop-file-utils
)

install_missing_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_pegelwart() {
  cmake -S "$PEGELWART_ROOT" -B "$PEGELWART_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$PEGELWART_BUILD" -j "$(nproc)"
}
