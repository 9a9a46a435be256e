# Start-up in a prepared folder: the main window comes up with its title and
# stays, the scratch files are emptied (or stay empty), and the document type
# is registered under $XDG_DATA_HOME, for a file manager's start: with
# --user-folder, though this start had none.
# shellcheck source=e2e-lib.sh disable=SC2119
source "$(dirname "$0")/e2e-lib.sh"

# No installed desktop entry of the machine decides about the registration.
export XDG_DATA_DIRS="$WORK/system"

echo "case: first start, empty scratch files"
prepare_work_folder
start_program
main=$(wait_for_window "$MAIN_TITLE")
expect_equal "window title" "$MAIN_TITLE" "$(xdotool getwindowname "$main")"
expect_no_other_window "$main"
expect_file_empty getrunken.txt
expect_file_empty mengegesamt.txt

package=$(grep -l -F '"*.pgw"' "$WORK"/xdg/mime/packages/*.xml 2>/dev/null | head -n 1 || true)
[ -n "$package" ] || fail "no MIME package under \$XDG_DATA_HOME/mime/packages declares *.pgw"
echo "ok: MIME package declares *.pgw: $package"
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$package" | head -n 1)
[ -n "$mime_type" ] || fail "the MIME package names no type"

entry=$(grep -l -F "MimeType=$mime_type;" "$WORK"/xdg/applications/*.desktop 2>/dev/null | head -n 1 || true)
[ -n "$entry" ] || fail "no desktop entry under \$XDG_DATA_HOME/applications handles $mime_type"
exec_line=$(grep '^Exec=' "$entry" || true)
case "$exec_line" in
  "Exec=\"$PROGRAM\" "* | "Exec=$PROGRAM "*) echo "ok: desktop entry for $mime_type: $exec_line" ;;
  *) fail "desktop entry does not start the program by its absolute path: '$exec_line'" ;;
esac
expect_equal "registered command" "Exec=\"$PROGRAM\" \"--user-folder\" %f" "$exec_line"

program_running || fail "the program ended by itself"
[ -n "$(visible_windows_titled "$MAIN_TITLE")" ] || fail "the main window went away"
echo "ok: the program keeps running with its window shown"
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" || true
PROGRAM_PID=""

echo "case: start after a run that left lines in the scratch files"
printf '80\r\n13,2\r\n' > "$WORK/getrunken.txt"
printf '500\r\n330\r\n' > "$WORK/mengegesamt.txt"
start_program
main=$(wait_for_window "$MAIN_TITLE")
expect_no_other_window "$main"
expect_file_empty getrunken.txt
expect_file_empty mengegesamt.txt
program_running || fail "the program ended by itself"
echo "ok: the program keeps running"
