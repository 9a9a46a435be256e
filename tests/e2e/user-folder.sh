# --user-folder: the program works in $XDG_DATA_HOME/pegelwart wherever it is
# started. The first start fills the folder, a later one keeps what the user
# changed, a relative document is taken from the start folder, and a folder
# that cannot be made ends the program with an error box and exit code 1.
# shellcheck source=e2e-lib.sh disable=SC2119
source "$(dirname "$0")/e2e-lib.sh"

USER_FOLDER="$WORK/xdg/pegelwart"
# No installed desktop entry of the machine decides about the registration.
export XDG_DATA_DIRS="$WORK/system"

expect_same_file() {
  cmp -s "$1" "$2" || fail "$2 differs from $1: '$(show_bytes "$2")'"
  echo "ok: $2 holds the bytes of $1"
}

# The folder whose lock the program holds; it names every file by that
# folder's path and never changes its current folder.
expect_working_folder() {
  local locked
  locked=$(for fd in /proc/"$PROGRAM_PID"/fd/*; do readlink "$fd"; done | grep '/\.pegelwart\.lock$' || true)
  expect_equal "working folder" "$1/.pegelwart.lock" "$locked"
}

echo "case: first start from an empty folder"
start_program de_DE.UTF-8 --user-folder
main=$(wait_for_window "$MAIN_TITLE")
expect_no_other_window "$main"
expect_working_folder "$USER_FOLDER"
for catalogue in getraenke.txt menge.txt; do
  expect_same_file "$DATA_DIR/$catalogue" "$USER_FOLDER/$catalogue"
  [ ! -e "$WORK/$catalogue" ] || fail "$catalogue was written into the start folder"
done
expect_file_empty xdg/pegelwart/getrunken.txt
expect_file_empty xdg/pegelwart/mengegesamt.txt
exec_line=$(grep '^Exec=' "$WORK/xdg/applications/pegelwart-pgwfile.desktop" || true)
expect_equal "registered command" "Exec=\"$PROGRAM\" \"--user-folder\" %f" "$exec_line"
stop_program

echo "case: a later start keeps an edited catalogue"
printf 'Met / 11 %%\r\nBier / 5 %%\r\n' > "$USER_FOLDER/getraenke.txt"
cp "$USER_FOLDER/getraenke.txt" "$WORK/edited.txt"
start_program de_DE.UTF-8 --user-folder
main=$(wait_for_window "$MAIN_TITLE")
expect_no_other_window "$main"
expect_same_file "$WORK/edited.txt" "$USER_FOLDER/getraenke.txt"
expect_equal "first drink offered" "Met / 11 %" "$(read_client_field "$main" 116 228 ComboBox1)"
stop_program

echo "case: a relative document is opened from the start folder"
example_document > "$WORK/rechnung.pgw"
start_program de_DE.UTF-8 --user-folder rechnung.pgw
main=$(wait_for_window "$MAIN_TITLE")
expect_file_bytes xdg/pegelwart/getrunken.txt '20\r\n5,12\r\n'
expect_file_bytes xdg/pegelwart/mengegesamt.txt '500\r\n20\r\n'
expect_no_other_window "$main"
expect_working_folder "$USER_FOLDER"
stop_program

echo "case: a start without --user-folder in a folder without catalogues"
mkdir "$WORK/leer"
(cd "$WORK/leer" && exec env XDG_DATA_HOME="$WORK/xdg" XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=xcb \
   LANG=de_DE.UTF-8 "$PROGRAM" >"$WORK/stdout.log" 2>"$WORK/stderr.log") &
PROGRAM_PID=$!
main=$(wait_for_window "$MAIN_TITLE")
expect_no_other_window "$main"
expect_working_folder "$USER_FOLDER"
expect_equal "first drink offered" "Met / 11 %" "$(read_client_field "$main" 116 228 ComboBox1)"
expect_equal "notice" "pegelwart: In $WORK/leer liegen weder getraenke.txt noch menge.txt; \
Pegelwart arbeitet im Benutzerordner $USER_FOLDER." "$(cat "$WORK/stderr.log")"
[ -z "$(ls -A "$WORK/leer")" ] || fail "the start folder got files: $(ls -A "$WORK/leer")"
echo "ok: nothing written into the start folder"
stop_program

echo "case: a file in place of the folder"
mv "$USER_FOLDER" "$WORK/kept"
printf 'kein Ordner' > "$USER_FOLDER"
start_program de_DE.UTF-8 --user-folder
box=$(wait_for_window "$ERROR_TITLE")
[ -z "$(visible_windows_titled "$MAIN_TITLE")" ] || fail "the main window is shown together with the error box"
expect_no_other_window "$box"
xdotool windowfocus --sync "$box"
press Return
wait_for_exit
expect_equal "exit code" 1 "$PROGRAM_EXIT_CODE"
