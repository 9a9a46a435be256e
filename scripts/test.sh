#!/usr/bin/env bash
# Sets everything up, checks the formatting, builds, and runs the whole test
# suite: all tests of the program, then the core's tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
# Every C++ file in the house style (.clang-format), before anything is built.
(cd "$PEGELWART_ROOT" && git -c safe.directory="$PEGELWART_ROOT" ls-files -z '*.cpp' '*.h' |
  xargs -0 clang-format --dry-run --Werror)
build_pegelwart_in "$PEGELWART_BUILD" -DPEGELWART_WERROR=ON
ctest --test-dir "$PEGELWART_BUILD" --output-on-failure -j "$(nproc)"

sanitized="$PEGELWART_ROOT/build-sanitize"
cmake -S "$PEGELWART_ROOT" -B "$sanitized" -DCMAKE_BUILD_TYPE=Debug \
  -DPEGELWART_GUI=OFF -DPEGELWART_SANITIZE=ON -DPEGELWART_WERROR=ON
cmake --build "$sanitized" -j "$(nproc)"
ctest --test-dir "$sanitized" --output-on-failure -j "$(nproc)"

# Every fuzz target for 30 s on its corpus (tests/fuzz/run.sh).
bash "$PEGELWART_ROOT/tests/fuzz/run.sh" 30
