#!/usr/bin/env bash
# Draws the pictures of the visual tests (tests/ui/reference) anew from the
# real windows and the report, and copies from them the screenshots that the
# README and the software centre show (data/screenshots). Look at every
# picture before committing it: the visual tests take them as right.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
# The options of test.sh, so that its build folder is not built again.
cmake -S "$PEGELWART_ROOT" -B "$PEGELWART_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEGELWART_WERROR=ON
cmake --build "$PEGELWART_BUILD" -j "$(nproc)" --target test_visual
(cd "$PEGELWART_BUILD/tests/ui" && PEGELWART_UPDATE_REFERENCES=1 QT_QPA_PLATFORM=offscreen ./test_visual)

references="$PEGELWART_ROOT/tests/ui/reference"
for name in hauptfenster verlauf rueckrechnung; do
  cp "$references/$name.png" "$PEGELWART_ROOT/data/screenshots/$name.png"
done
git -C "$PEGELWART_ROOT" status --short -- tests/ui/reference data/screenshots
echo "Look at the pictures listed above before committing them."
