#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite: all tests of the
# program, then the core's tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
build_pegelwart_in "$PEGELWART_BUILD" -DPEGELWART_WERROR=ON
ctest --test-dir "$PEGELWART_BUILD" --output-on-failure -j "$(nproc)"

sanitized="$PEGELWART_ROOT/build-sanitize"
cmake -S "$PEGELWART_ROOT" -B "$sanitized" -DCMAKE_BUILD_TYPE=Debug \
  -DPEGELWART_GUI=OFF -DPEGELWART_SANITIZE=ON -DPEGELWART_WERROR=ON
cmake --build "$sanitized" -j "$(nproc)"
ctest --test-dir "$sanitized" --output-on-failure -j "$(nproc)"

# Every fuzz target for 30 s on its corpus (tests/fuzz/run.sh).
bash "$PEGELWART_ROOT/tests/fuzz/run.sh" 30
