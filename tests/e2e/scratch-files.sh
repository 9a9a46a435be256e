# A folder given the catalogues alone: the missing scratch files are made
# empty and the window is ready to use. A scratch file that cannot be opened
# (a folder at getrunken.txt): the error box comes before the main window,
# names the file, and after OK the main window opens.
# shellcheck source=e2e-lib.sh disable=SC2119
source "$(dirname "$0")/e2e-lib.sh"

echo "case: the catalogues alone"
prepare_work_folder
rm "$WORK/getrunken.txt" "$WORK/mengegesamt.txt"
start_program
main=$(wait_for_window "$MAIN_TITLE")
expect_no_other_window "$main"
expect_file_empty getrunken.txt
expect_file_empty mengegesamt.txt
expect_equal "first drink" "$(catalogue_line getraenke.txt 0)" "$(read_client_field "$main" 116 228 ComboBox1)"
click_client "$main" 332 228      # hinzufügen: drink 0, amount 0
expect_file_bytes getrunken.txt '0,4\r\n'
expect_file_bytes mengegesamt.txt '10\r\n'
expect_no_other_window "$main"
stop_program

echo "case: a folder at getrunken.txt"
rm -rf "$WORK"/{getrunken,mengegesamt}.txt
mkdir "$WORK/getrunken.txt"
: > "$WORK/mengegesamt.txt"
start_program
box=$(wait_for_window "$ERROR_TITLE")
expect_equal "error box title" "$ERROR_TITLE" "$(xdotool getwindowname "$box")"
[ -z "$(visible_windows_titled "$MAIN_TITLE")" ] || fail "the main window is shown together with the error box"
echo "ok: no main window while the error box is shown"
expect_no_other_window "$box"

# The message label is selectable: a click into its line (to the right of the
# icon, level with it) focuses it. Its height depends on the font, so a few
# rows are tried; a miss lands on the box's background and copies nothing.
box_width=$(xdotool getwindowgeometry --shell "$box" | sed -n 's/^WIDTH=//p')
text=""
for y in 14 18 22 26 10; do
  clear_clipboard
  click_window "$box" $((box_width * 3 / 5)) "$y"
  press ctrl+a ctrl+c
  # Each try is bounded short: a miss leaves the marker.
  for _ in $(seq 20); do
    text=$(xclip -selection clipboard -o 2>/dev/null || true)
    [ "$text" != "$CLIPBOARD_MARKER" ] && break
    sleep 0.1
  done
  [ "$text" != "$CLIPBOARD_MARKER" ] && break
done
[ "$text" != "$CLIPBOARD_MARKER" ] || fail "could not copy the text of the error box"
expect_equal "error box text" "Datei getrunken.txt kann nicht geöffnet werden." "$text"

press Return
main=$(wait_for_window "$MAIN_TITLE")
wait_for_window_gone "$ERROR_TITLE"
echo "ok: after OK the main window is shown"
expect_no_other_window "$main"
[ -d "$WORK/getrunken.txt" ] || fail "start-up replaced the folder at getrunken.txt"
echo "ok: the folder at getrunken.txt is left alone"
expect_file_empty mengegesamt.txt
program_running || fail "the program ended by itself"
echo "ok: the program keeps running"
