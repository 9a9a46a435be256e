#!/usr/bin/env bash
# The installed program on Wayland, as the menu starts it: a headless weston,
# an empty home, and the protocol traced (WAYLAND_DEBUG=1). The window's
# app id must be the desktop entry's id, so that a desktop matches the window
# to its menu entry.
#   bash wayland-app-id.sh PROGRAM DESKTOP_FILE
set -euo pipefail

PROGRAM=$(realpath "${1:?path of the installed program}")
DESKTOP_FILE=${2:?the installed desktop entry}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pegelwart-wayland.XXXXXX")
RUNTIME="$WORK/runtime"
SOCKET=pegelwart-test
weston_pid=""
program_pid=""

cleanup() {
  local status=$? pid
  for pid in "$program_pid" "$weston_pid"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  if [ "$status" = 0 ]; then rm -rf "$WORK"; else echo "work folder kept: $WORK" >&2; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls every 0.1 s for up to 30 s until the command succeeds.
wait_until() {
  local round
  for ((round = 0; round < 300; round++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

mkdir -p "$RUNTIME" "$WORK/home"
chmod 700 "$RUNTIME"
XDG_RUNTIME_DIR="$RUNTIME" weston --backend=headless-backend.so --socket="$SOCKET" --idle-time=0 \
  >"$WORK/weston.log" 2>&1 &
weston_pid=$!
wait_until test -S "$RUNTIME/$SOCKET" || fail "weston did not open its socket; see $WORK/weston.log"

(cd "$WORK/home" && exec env -i HOME="$WORK/home" PATH=/usr/bin:/bin LANG=de_DE.UTF-8 \
   XDG_RUNTIME_DIR="$RUNTIME" WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
   "$PROGRAM" --user-folder >"$WORK/stdout.log" 2>"$WORK/protocol.log") &
program_pid=$!

# The app id the program's first toplevel window asked for, as traced.
app_id_request() {
  grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$WORK/protocol.log" | head -n 1
}
app_id_requested_or_program_ended() {
  [ -n "$(app_id_request)" ] || ! kill -0 "$program_pid" 2>/dev/null
}
wait_until app_id_requested_or_program_ended
[ -n "$(app_id_request)" ] || fail "the program set no app id; see $WORK/protocol.log"
expected=$(basename "$DESKTOP_FILE" .desktop)
app_id=$(app_id_request | sed 's/.*set_app_id("\(.*\)")/\1/')
[ "$app_id" = "$expected" ] || fail "the Wayland app id is '$app_id', the desktop entry is '$expected'"
echo "ok: the Wayland app id is $app_id, the desktop entry's id"
