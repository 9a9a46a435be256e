#!/usr/bin/env bash
# Sets everything up, builds the program alone (no tests) into build-run, and
# starts it in build-run/work, a working folder with the two catalogue files
# and two empty scratch files. Its desktop data and settings go below
# build-run/xdg, so trying it registers nothing in the user's home.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
build_pegelwart_in "$PEGELWART_RUN_BUILD" -DBUILD_TESTING=OFF -DPEGELWART_WERROR=OFF

work="$PEGELWART_RUN_BUILD/work"
prepare_work_folder_in "$work"
cd "$work"
export XDG_DATA_HOME="$PEGELWART_RUN_BUILD/xdg/data"
export XDG_CONFIG_HOME="$PEGELWART_RUN_BUILD/xdg/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

program="$PEGELWART_RUN_BUILD/app/pegelwart"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): starting Pegelwart on a virtual X display."
screenshot="$work/pegelwart-screenshot.png"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" &
  pid=$!
  trap "kill $pid 2>/dev/null" INT TERM EXIT
  window=""
  for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name "Pegelwart" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "Pegelwart showed no window." >&2; exit 1; }
  sleep 1
  import -window "$window" "$2"
  echo "Screenshot of the window: $2"
  echo "Pegelwart keeps running; press Ctrl+C to end it."
  wait $pid
' run "$program" "$screenshot"
