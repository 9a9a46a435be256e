# shellcheck disable=SC2034 # variables set here are read by the sourcing scripts
# Helpers for end-to-end tests: the real program on a real X server (Xvfb, no
# window manager), driven by xdotool and read back through files and the
# clipboard. Sourced by the test scripts, which run inside
#   xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash SCRIPT PROGRAM DATA_DIR
# (without -noreset a program started twice in a row may fail to connect).
set -euo pipefail
# shellcheck source=../../scripts/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/setup.sh"

PROGRAM=$(realpath "${1:?path of the program}")
DATA_DIR=$(realpath "${2:?folder of the shipped catalogue files}")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pegelwart-e2e.XXXXXX")
PROGRAM_PID=""
MAIN_TITLE="www.quendrik.de  - Pegelwart"
ERROR_TITLE="www.quendrik.de Pegelwart"
# Polls run every 0.1 s; 300 rounds give a slow machine 30 s.
POLL_ROUNDS=300

# Screen, program output and work folder stay for the post-mortem.
fail() {
  echo "FAIL: $*" >&2
  if import -window root "$WORK/failure.png" 2>/dev/null; then
    echo "screenshot: $WORK/failure.png" >&2
  fi
  for log in "$WORK/stdout.log" "$WORK/stderr.log"; do
    if [ -s "$log" ]; then
      echo "--- $log" >&2
      cat "$log" >&2
    fi
  done
  exit 1
}

# fail may run in a command substitution, so the exit status, not a
# variable, tells whether to keep the work folder.
cleanup() {
  local status=$?
  if [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
  fi
  if [ "$status" = 0 ]; then rm -rf "$WORK"; else echo "work folder kept: $WORK" >&2; fi
}
trap cleanup EXIT

# A session bus with the accessibility bus on it, as a desktop has, ended
# with the script (run the script under dbus-run-session).
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  BUS_LAUNCHER=$!
  # cleanup reads the script's exit status, which the kill must not replace.
  # shellcheck disable=SC2154 # status is set inside the trap
  trap 'status=$?; kill "$BUS_LAUNCHER" 2>/dev/null; (exit "$status"); cleanup' EXIT
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# $WORK as the program expects its working folder: both catalogues and two
# empty scratch files.
prepare_work_folder() {
  prepare_work_folder_in "$WORK" "$DATA_DIR"
}

# Starts the program in $WORK with the locale given (default German) and the
# further arguments. Only LANG names the locale, so a locale set in the
# caller's environment must not override it.
start_program() {
  local lang=${1:-de_DE.UTF-8}
  shift || true
  mkdir -p "$WORK/runtime"
  chmod 700 "$WORK/runtime"
  (cd "$WORK" && exec env -u LC_ALL -u LC_NUMERIC -u LANGUAGE LANG="$lang" \
     XDG_DATA_HOME="$WORK/xdg" XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=xcb \
     "$PROGRAM" "$@" >"$WORK/stdout.log" 2>"$WORK/stderr.log") &
  PROGRAM_PID=$!
}

# Ends the program as a closed session would, without its Exit command.
stop_program() {
  kill "$PROGRAM_PID" 2>/dev/null || true
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=""
}

program_running() {
  kill -0 "$PROGRAM_PID" 2>/dev/null
}

# Waits for the program to end; sets PROGRAM_EXIT_CODE.
wait_for_exit() {
  local round
  for ((round = 0; round < POLL_ROUNDS; round++)); do
    program_running || break
    sleep 0.1
  done
  program_running && fail "the program is still running"
  PROGRAM_EXIT_CODE=0
  wait "$PROGRAM_PID" || PROGRAM_EXIT_CODE=$?
  PROGRAM_PID=""
}

# An xdotool regex that matches exactly this title.
title_regex() {
  # shellcheck disable=SC2016 # a sed script, not a shell expansion
  printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')"
}

# Ids of the program's mapped windows whose title matches the regex.
visible_windows_matching() {
  xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name "$1" 2>/dev/null || true
}

# Ids of the program's mapped windows with exactly this title.
visible_windows_titled() {
  visible_windows_matching "$(title_regex "$1")"
}

# Waits for a mapped window whose title matches the regex; prints its id.
wait_for_window_matching() {
  local regex=$1 id round
  for ((round = 0; round < POLL_ROUNDS; round++)); do
    id=$(visible_windows_matching "$regex" | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    program_running || fail "the program ended while waiting for a window titled '$regex'"
    sleep 0.1
  done
  fail "no window titled '$regex' appeared"
}

# Waits for a mapped window with exactly this (ASCII) title; prints its id.
wait_for_window() {
  wait_for_window_matching "$(title_regex "$1")"
}

# The window's title as the window manager shows it (_NET_WM_NAME, UTF-8).
# xdotool matches the legacy WM_NAME instead, which Qt writes in the
# encoding of the C library's locale: a title beyond ASCII is checked here.
# xprop prints UTF-8 as it stands only under a UTF-8 locale (else as octal
# escapes), so it gets one whatever the caller's is; C.UTF-8 is part of
# every Debian system.
window_title() {
  LC_ALL=C.UTF-8 xprop -notype -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# Waits until no mapped window has this title any more.
wait_for_window_gone() {
  local title=$1 round
  for ((round = 0; round < POLL_ROUNDS; round++)); do
    [ -z "$(visible_windows_titled "$title")" ] && return 0
    sleep 0.1
  done
  fail "the window '$title' is still shown"
}

# Waits for a window of the program other than the main window; prints its id.
wait_for_dialog() {
  local main=$1 id round
  for ((round = 0; round < POLL_ROUNDS; round++)); do
    for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null || true); do
      [ "$id" = "$main" ] || { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  fail "no dialog appeared"
}

# Fails when the program shows any window besides the one given, for
# instance a message box that a command should not have raised.
expect_no_other_window() {
  local main=$1 id titles=""
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null || true); do
    [ "$id" = "$main" ] || titles+=" '$(xdotool getwindowname "$id" 2>/dev/null || true)'"
  done
  [ -z "$titles" ] || fail "unexpected window(s):$titles"
}

# Height of the menu bar above the 505 x 481 client area: without a window
# manager the X window is the menu bar plus the client area, with no frame.
menu_bar_height() {
  local height
  height=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p')
  echo $((height - 481))
}

# Clicks at a point of a window; x, y relative to its top left corner.
click_window() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Clicks at a point of the main window's client area (x, y as in the layout).
click_client() {
  click_window "$1" "$2" $(($3 + $(menu_bar_height "$1")))
}

type_text() {
  xdotool type --delay 20 "$1"
}

press() {
  xdotool key --delay 20 "$@"
}

# Presses a key n times.
press_times() {
  local key=$1 n=$2 i
  ((n > 0)) || return 0
  # shellcheck disable=SC2046 # one word per key press
  xdotool key --delay 20 $(for ((i = 0; i < n; i++)); do printf '%s ' "$key"; done)
}

# Types a text into the field at a client point.
enter_field() {
  local main=$1 x=$2 y=$3 text=$4
  click_client "$main" "$x" "$y"
  type_text "$text"
}

# The example person (180 cm, 80 kg, 30 years) drinking from start hour and
# minute to end hour and minute.
enter_person_and_times() {
  local main=$1
  enter_field "$main" 110 114 180   # Edit2, height
  enter_field "$main" 110 138 80    # Edit3, weight
  enter_field "$main" 110 162 30    # Edit5, age
  enter_field "$main" 412 114 "$2"  # Edit6, start hour
  enter_field "$main" 452 114 "$3"  # Edit7, start minute
  enter_field "$main" 412 162 "$4"  # Edit8, end hour
  enter_field "$main" 452 162 "$5"  # Edit9, end minute
}

# Line n (from 0) of a shipped catalogue, without its line end.
catalogue_line() {
  sed -n "$(($2 + 1))p" "$DATA_DIR/$1" | tr -d '\r'
}

# The worked example as Save writes it under a German locale: Watson, 180 cm,
# 80 kg, 30 years, kleine Mahlzeit, 20:00 to 23:30, drink 0 with amount 8
# (20 g) and drink 6 with amount 1 (5,12 g).
example_document() {
  printf '[Algorithmus]\r\nWatson=1\r\nWidmark=0\r\n'
  printf '[Koerpermasse]\r\nGroesse=180\r\nGewicht=80\r\nAlter=30\r\n'
  printf '[Geschlecht]\r\nmaennlich=1\r\nweiblich=0\r\n'
  printf '[Mageninhalt]\r\nF\374llegrad=1\r\n'
  printf '[Zeitraum]\r\nBeginnStd=20\r\nBeginnMin=0\r\nEndeStd=23\r\nEndeMin=30\r\n'
  printf '[Gesamt]\r\nAlkoholInGramm=25,12\r\n'
  printf '[Summe]\r\n0=%s - %s\r\n1=%s - %s\r\n' \
    "$(catalogue_line getraenke.txt 0)" "$(catalogue_line menge.txt 8)" \
    "$(catalogue_line getraenke.txt 6)" "$(catalogue_line menge.txt 1)"
  printf '[ListeItems]\r\nZahl=2\r\n'
  printf '[Getraenke]\r\n0=20\r\n1=5,12\r\n'
  printf '[Menge]\r\n0=500\r\n1=20\r\n'
}

# Puts a marker into the clipboard and waits until it can be read back, so
# that a later copy is told apart from what stood there before.
CLIPBOARD_MARKER="@@pegelwart-e2e-no-copy@@"
clear_clipboard() {
  local round
  printf '%s' "$CLIPBOARD_MARKER" | xclip -selection clipboard -i >/dev/null 2>&1
  for ((round = 0; round < POLL_ROUNDS; round++)); do
    [ "$(xclip -selection clipboard -o 2>/dev/null || true)" = "$CLIPBOARD_MARKER" ] && return 0
    sleep 0.1
  done
  fail "the clipboard cannot be set"
}

# Waits until the clipboard holds something other than the marker; prints it.
wait_for_clipboard() {
  local what=$1 text round
  for ((round = 0; round < POLL_ROUNDS; round++)); do
    text=$(xclip -selection clipboard -o 2>/dev/null || true)
    if [ "$text" != "$CLIPBOARD_MARKER" ]; then
      printf '%s' "$text"
      return 0
    fi
    sleep 0.1
  done
  fail "nothing was copied from $what"
}

# The whole text of the field under a client point: focus it by a click,
# select all, copy.
read_client_field() {
  local id=$1 x=$2 y=$3 what=$4
  clear_clipboard
  click_client "$id" "$x" "$y"
  press ctrl+a ctrl+c
  wait_for_clipboard "$what"
}

expect_equal() {
  local what=$1 expected=$2 actual=$3
  [ "$expected" = "$actual" ] || fail "$what: expected '$expected', got '$actual'"
  echo "ok: $what = '$actual'"
}

# Shows bytes readably: CR and LF as \r and \n.
show_bytes() {
  od -An -c "$1" | tr -s ' ' | tr -d '\n'
}

# Waits until a file holds exactly these bytes (printf format, e.g. '80\r\n').
expect_file_bytes() {
  local file=$1 bytes=$2 round
  # shellcheck disable=SC2059 # the expectation is a printf format
  printf "$bytes" > "$WORK/expected.bytes"
  for ((round = 0; round < POLL_ROUNDS; round++)); do
    [ -f "$WORK/$file" ] && cmp -s "$WORK/$file" "$WORK/expected.bytes" && {
      echo "ok: $file holds '$bytes'"
      return 0
    }
    sleep 0.1
  done
  [ -f "$WORK/$file" ] || fail "$file is missing"
  fail "$file: expected '$bytes', holds '$(show_bytes "$WORK/$file")'"
}

expect_file_empty() {
  [ -f "$WORK/$1" ] || fail "$1 is missing"
  [ ! -s "$WORK/$1" ] || fail "$1 should have 0 bytes, holds '$(show_bytes "$WORK/$1")'"
  echo "ok: $1 has 0 bytes"
}
