#!/usr/bin/env bash
# Start-up beside a plain Qt form of the same shape: time to the first mapped
# window and peak memory, alternating rounds on a private Xvfb
# (bench/StartBench.cpp with bench/ReferenceForm.cpp), in a fresh working
# folder with the shipped catalogues.
# Usage: bash bench/startbench.sh [ROUNDS] [BUILD_FOLDER]   (default 15 and build/, as scripts/test.sh builds it)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"

rounds=${1:-15}
build=$(realpath "${2:-$PEGELWART_BUILD}")
for target in app/pegelwart bench/pegelwart_startbench bench/pegelwart_reference_form; do
  [ -x "$build/$target" ] || { echo "$build/$target is missing: build first (bash scripts/test.sh)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/pegelwart-startbench.XXXXXX")
trap 'rm -rf "$work"' EXIT
prepare_work_folder_in "$work/folder"
mkdir -m 700 "$work/runtime"
# The document type is registered in the benchmark's folder, not the user's.
cd "$work/folder"
XDG_DATA_HOME="$work/xdg-data" XDG_RUNTIME_DIR="$work/runtime" \
  "$build/bench/pegelwart_startbench" --rounds "$rounds" \
  "$build/app/pegelwart" "$build/bench/pegelwart_reference_form"
