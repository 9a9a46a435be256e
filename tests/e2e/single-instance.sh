# One program per working folder: a second start changes no file; given a
# document it hands it to the running program, which opens it; either way
# it ends with code 0. A lock left by a killed program does not block the
# next start; a running program that cannot be reached gives an error box
# and exit code 1, and so does a start in a folder that cannot be locked.
# shellcheck source=e2e-lib.sh disable=SC2119
source "$(dirname "$0")/e2e-lib.sh"

# Runs a second start in $WORK with the arguments given and waits for its
# end; sets SECOND_EXIT_CODE. RUNTIME may name another runtime folder.
second_start() {
  local runtime=${RUNTIME:-$WORK/runtime} pid round box
  (cd "$WORK" && exec env -u LC_ALL -u LC_NUMERIC -u LANGUAGE LANG=de_DE.UTF-8 \
     XDG_DATA_HOME="$WORK/xdg" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
     "$PROGRAM" "$@" >>"$WORK/stdout.log" 2>>"$WORK/stderr.log") &
  pid=$!
  for ((round = 0; round < POLL_ROUNDS; round++)); do
    kill -0 "$pid" 2>/dev/null || break
    # An error box of the second start is answered, so that it can end.
    box=$(xdotool search --onlyvisible --pid "$pid" --name "$(title_regex "$ERROR_TITLE")" 2>/dev/null | head -n 1 || true)
    if [ -n "$box" ]; then
      SECOND_ERROR_BOX=yes
      xdotool windowfocus --sync "$box" key Return
    fi
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the second start is still running"
  SECOND_EXIT_CODE=0
  wait "$pid" || SECOND_EXIT_CODE=$?
}

prepare_work_folder
start_program de_DE.UTF-8
main=$(wait_for_window "$MAIN_TITLE")
click_client "$main" 332 228      # hinzufügen: drink 0, amount 0 (10 ml of 5 %)
expect_file_bytes getrunken.txt '0,4\r\n'

second_start
expect_equal "exit code of a second start" 0 "$SECOND_EXIT_CODE"
expect_file_bytes getrunken.txt '0,4\r\n'
expect_file_bytes mengegesamt.txt '10\r\n'
program_running || fail "the first program ended"

# Started by a launcher, the second start ends without a window: the running
# program ends the launcher's busy cursor with the startup notification's
# message (broadcast on the root window; xev shows its type, not its text).
xev -root -event property >"$WORK/xev.log" 2>&1 &
xev_pid=$!
xev_sees() {
  xprop -root -f _PEGELWART_E2E 8s -set _PEGELWART_E2E "$1"
  grep -q "_PEGELWART_E2E" "$WORK/xev.log"
}
for ((round = 0; round < POLL_ROUNDS; round++)); do xev_sees ready && break; sleep 0.1; done
xev_sees ready || fail "xev does not listen on the root window"
DESKTOP_STARTUP_ID=launcher-1-host_TIME42 second_start
expect_equal "exit code of a second start from a launcher" 0 "$SECOND_EXIT_CODE"
for ((round = 0; round < POLL_ROUNDS; round++)); do
  grep -q "_NET_STARTUP_INFO_BEGIN" "$WORK/xev.log" && break
  sleep 0.1
done
kill "$xev_pid"
wait "$xev_pid" 2>/dev/null || true
grep -q "_NET_STARTUP_INFO_BEGIN" "$WORK/xev.log" || fail "no startup notification message for the launcher"
echo "ok: a second start from a launcher ends the launcher's startup notification"

printf '[ListeItems]\r\nZahl=2\r\n[Summe]\r\n0=Bier / 5 %% - 0,5 l\r\n1=Korn / 32 %% - 20 ml\r\n[Getraenke]\r\n0=20\r\n1=5,12\r\n[Menge]\r\n0=500\r\n1=20\r\n' \
  > "$WORK/zwei.pgw"
second_start zwei.pgw
expect_equal "exit code of a second start with a document" 0 "$SECOND_EXIT_CODE"
expect_file_bytes getrunken.txt '20\r\n5,12\r\n'
expect_file_bytes mengegesamt.txt '500\r\n20\r\n'
expect_no_other_window "$main"

mkdir -p "$WORK/other-runtime"
chmod 700 "$WORK/other-runtime"
SECOND_ERROR_BOX=no
RUNTIME="$WORK/other-runtime" second_start
expect_equal "exit code when the running program cannot be reached" 1 "$SECOND_EXIT_CODE"
expect_equal "error box shown" yes "$SECOND_ERROR_BOX"
expect_file_bytes getrunken.txt '20\r\n5,12\r\n'

# A lock file deleted, or replaced by a new one, under the running program:
# a later start takes the new lock but finds the program at its socket and
# hands over to it instead of taking its place and its scratch files.
for what in deleted replaced; do
  rm -f "$WORK/.pegelwart.lock"
  if [ "$what" = replaced ]; then : >"$WORK/.pegelwart.lock"; fi
  second_start
  expect_equal "exit code of a second start after the lock file was $what" 0 "$SECOND_EXIT_CODE"
  expect_file_bytes getrunken.txt '20\r\n5,12\r\n'
  program_running || fail "the first program ended"
done
[ "$(find "$WORK/runtime" -type s | wc -l)" = 1 ] || fail "the socket of the running program was replaced"

kill -9 "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
start_program de_DE.UTF-8
wait_for_window "$MAIN_TITLE" >/dev/null
expect_file_bytes getrunken.txt ''
echo "ok: a lock left by a killed program does not block the next start"

# Anything but a plain file at the lock file's name would let every start
# run unlocked: the start is refused with an error box and exit code 1.
stop_program
for what in folder link; do
  rm -rf "$WORK/.pegelwart.lock"
  if [ "$what" = folder ]; then mkdir "$WORK/.pegelwart.lock"; else ln -s "$WORK/elsewhere" "$WORK/.pegelwart.lock"; fi
  SECOND_ERROR_BOX=no
  second_start
  expect_equal "exit code with a $what at the lock file's name" 1 "$SECOND_EXIT_CODE"
  expect_equal "error box shown for a $what at the lock file's name" yes "$SECOND_ERROR_BOX"
done
[ ! -e "$WORK/elsewhere" ] || fail "the lock was taken through the link"
