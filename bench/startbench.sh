#!/usr/bin/env bash
# Start-up beside a plain Qt form of the same shape: time to the first mapped
# window and peak memory, 15 alternating runs, with the tools in
# ../shared/tools (startbench and reference-form.cpp) next to the project.
# Usage: bash bench/startbench.sh [RUNS]   (after scripts/test.sh built build/)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"

tools=${PEGELWART_TOOLS:-$PEGELWART_ROOT/../shared/tools}
runs=${1:-15}
[ -x "$tools/startbench" ] || { echo "startbench not found in $tools (set PEGELWART_TOOLS)" >&2; exit 1; }
[ -x "$PEGELWART_BUILD/app/pegelwart" ] || { echo "build the program first: bash scripts/test.sh" >&2; exit 1; }

reference="$PEGELWART_BUILD/reference-form"
# shellcheck disable=SC2046 # one word per flag
g++ -O2 -std=c++20 -fPIC "$tools/reference-form.cpp" -o "$reference" $(pkg-config --cflags --libs Qt6Widgets)

work="$PEGELWART_BUILD/bench-work"
prepare_work_folder_in "$work"
"$tools/startbench" --runs "$runs" --cwd "$work" --labels pegelwart,reference \
  --vs "$reference" -- "$PEGELWART_BUILD/app/pegelwart"
