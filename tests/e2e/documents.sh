# Documents through the real window and the real file dialogs: the worked
# example (Watson, 180 cm, 80 kg, 30 years, kleine Mahlzeit, 20:00 to 23:30,
# drink 0 with amount 8 and drink 6 with amount 1) is calculated, saved with
# Ctrl+S and compared byte for byte; Ctrl+N empties the calculation; Ctrl+O
# brings every value back; a program started with the document (absolute,
# then relative to its start folder, and through a linked folder as the
# shell means it) opens it at once.
# shellcheck source=e2e-lib.sh disable=SC2119
source "$(dirname "$0")/e2e-lib.sh"

# Answers the file dialog that the shortcut opens with a file name.
choose_file() {
  local main=$1 shortcut=$2 file=$3 round
  press "$shortcut"
  wait_for_dialog "$main" >/dev/null
  type_text "$file"
  press Return
  for ((round = 0; round < POLL_ROUNDS; round++)); do
    if [ "$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | grep -vc "^$main$")" = 0 ]; then
      # No window manager hands the keyboard back to the main window.
      xdotool windowfocus --sync "$main"
      return 0
    fi
    sleep 0.1
  done
  fail "the file dialog is still open"
}

expect_field() {
  local main=$1 x=$2 y=$3 name=$4 expected=$5
  expect_equal "$name" "$expected" "$(read_client_field "$main" "$x" "$y" "$name")"
}

prepare_work_folder
document="$WORK/rechnung.pgw"
start_program de_DE.UTF-8
main=$(wait_for_window "$MAIN_TITLE")

enter_person_and_times "$main" 20 0 23 30
click_client "$main" 300 114      # ComboBox3: kleine Mahlzeit
press Down

click_client "$main" 236 228      # drink 0 (selected) with amount 8
press_times Down 8
click_client "$main" 332 228
click_client "$main" 116 228      # drink 6 with amount 1
press_times Down 6
click_client "$main" 236 228
press_times Up 7
click_client "$main" 332 228
expect_file_bytes getrunken.txt '20\r\n5,12\r\n'
click_client "$main" 332 316      # berechnen: the body values are saved from it
expect_no_other_window "$main"

choose_file "$main" ctrl+s "$document"
example_document > "$WORK/expected.pgw"
cmp -s "$WORK/expected.pgw" "$document" || fail "the saved document differs: '$(show_bytes "$document")'"
echo "ok: the saved document holds the expected bytes"

press ctrl+n
expect_file_bytes getrunken.txt ''
expect_file_bytes mengegesamt.txt ''
expect_no_other_window "$main"

choose_file "$main" ctrl+o "$document"
expect_file_bytes getrunken.txt '20\r\n5,12\r\n'
expect_file_bytes mengegesamt.txt '500\r\n20\r\n'
expect_field "$main" 110 114 Edit2 180
expect_field "$main" 110 162 Edit5 30
expect_field "$main" 412 114 Edit6 20
expect_field "$main" 452 162 Edit9 30
expect_no_other_window "$main"

stop_program
start_program de_DE.UTF-8 "$document"
main=$(wait_for_window "$MAIN_TITLE")
expect_file_bytes mengegesamt.txt '500\r\n20\r\n'
expect_field "$main" 110 138 Edit3 80

stop_program
start_program de_DE.UTF-8 rechnung.pgw
main=$(wait_for_window "$MAIN_TITLE")
expect_file_bytes getrunken.txt '20\r\n5,12\r\n'
expect_field "$main" 412 162 Edit8 23
expect_no_other_window "$main"

# A relative name means what the shell means: with sub a link into another
# folder, sub/../rechnung.pgw is the document beside the link's target, not
# the one in the start folder.
stop_program
mkdir -p "$WORK/anderswo/innen"
example_document | sed 's/^Groesse=180\r$/Groesse=190\r/' > "$WORK/anderswo/rechnung.pgw"
grep -q 'Groesse=190' "$WORK/anderswo/rechnung.pgw" || fail "the second document was not made"
ln -s anderswo/innen "$WORK/sub"
start_program de_DE.UTF-8 sub/../rechnung.pgw
main=$(wait_for_window "$MAIN_TITLE")
expect_field "$main" 110 114 Edit2 190
expect_no_other_window "$main"
