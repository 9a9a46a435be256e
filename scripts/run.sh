#!/usr/bin/env bash
# Sets everything up, builds, and starts Pegelwart in build/work, a working
# folder with the two catalogue files and two empty scratch files.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
build_pegelwart -DPEGELWART_WERROR=OFF

work="$PEGELWART_BUILD/work"
prepare_work_folder_in "$work"
cd "$work"

program="$PEGELWART_BUILD/app/pegelwart"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): starting Pegelwart on a virtual X display."
screenshot="$work/pegelwart-screenshot.png"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" &
  pid=$!
  trap "kill $pid 2>/dev/null" INT TERM EXIT
  for _ in $(seq 50); do
    xwininfo -root -tree 2>/dev/null | grep -q "Pegelwart" && break
    sleep 0.2
  done
  sleep 1
  import -window root "$2"
  echo "Screenshot of the window: $2"
  echo "Pegelwart keeps running; press Ctrl+C to end it."
  wait $pid
' run "$program" "$screenshot"
