#!/usr/bin/env bash
# Installs what is missing on Debian 12, configures and builds Pegelwart, and
# prepares working folders. Sourced by run.sh, test.sh and the end-to-end
# tests (tests/e2e/e2e-lib.sh).
set -euo pipefail

PEGELWART_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The whole suite (test.sh), and the program alone for trying it (run.sh):
# each folder keeps one set of options, so neither rebuilds the other's.
PEGELWART_BUILD="$PEGELWART_ROOT/build"
PEGELWART_RUN_BUILD="$PEGELWART_ROOT/build-run"

# Everything that building and every test of test.sh need, the tools the
# tests call included (xprop: x11-utils; gdbus: libglib2.0-bin;
# dbus-run-session: dbus; pdftotext, pdfinfo: poppler-utils; import:
# imagemagick): a fresh minbase system has none of them.
packages=(
  cmake g++ make git
  qt6-base-dev qt6-translations-l10n libgl-dev libfontconfig-dev
  googletest libgtest-dev libgmock-dev
  fonts-liberation
  xvfb xauth x11-utils xdotool xclip imagemagick
  libxcb1-dev pkg-config
  poppler-utils at-spi2-core dbus libglib2.0-bin python3
  shared-mime-info desktop-file-utils
  clang libclang-rt-14-dev clang-format
)

# Only for building and checking the Debian package (tests/package).
# shellcheck disable=SC2034 # used by the scripts that source this one
package_tools=(dpkg-dev file lintian appstream desktop-file-utils devscripts weston qt6-wayland libglib2.0-bin)

# Installs the packages named (default: `packages`) that are missing; a user
# other than root needs sudo for that, and is told so in one line when it is
# missing.
install_missing_packages() {
  local wanted=("$@") missing=()
  [ ${#wanted[@]} -gt 0 ] || wanted=("${packages[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing packages: ${missing[*]}. Installing them needs root, and sudo is not installed: run this script as root, or install sudo first." >&2
      return 1
    fi
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Makes DIR a working folder as the program expects it at start: the two
# catalogues from DATA (default: the shipped ones in data/) and two empty
# scratch files.
prepare_work_folder_in() {
  local dir=$1 data=${2:-$PEGELWART_ROOT/data}
  mkdir -p "$dir"
  cp "$data/getraenke.txt" "$data/menge.txt" "$dir/"
  : > "$dir/getrunken.txt"
  : > "$dir/mengegesamt.txt"
}

# Configures and builds the folder DIR; further options (-DPEGELWART_WERROR=ON)
# are passed on to cmake. Each caller passes the same options to its own
# folder every time, so a second build compiles only what changed.
build_pegelwart_in() {
  local dir=$1
  shift
  cmake -S "$PEGELWART_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$(nproc)"
}
