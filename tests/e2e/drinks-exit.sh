# Adding and removing drinks through the window mirrors the list into the
# scratch files, with the locale's decimal separator; Exit (Ctrl+X) empties
# getrunken.txt, keeps mengegesamt.txt and ends the program with code 0.
# shellcheck source=e2e-lib.sh disable=SC2119
source "$(dirname "$0")/e2e-lib.sh"

# Client-area points of the controls (inside each, clear of combo arrows and frames).
DRINK_X=116 DRINK_Y=228        # ComboBox1
AMOUNT_X=236 AMOUNT_Y=228      # ComboBox2
ADD_X=332 ADD_Y=228            # Button1 "hinzufügen"
FIRST_LINE_X=80 FIRST_LINE_Y=257  # first line of ListBox1
REMOVE_X=332 REMOVE_Y=260      # Button3 "entfernen"

# Moves a combo box from its current item by n steps (negative: up).
move_choice() {
  local main=$1 x=$2 y=$3 steps=$4
  click_client "$main" "$x" "$y"
  if ((steps >= 0)); then press_times Down "$steps"; else press_times Up $((-steps)); fi
}

add_drink() {
  click_client "$1" "$ADD_X" "$ADD_Y"
}

echo "case: German locale"
prepare_work_folder
start_program de_DE.UTF-8
main=$(wait_for_window "$MAIN_TITLE")

move_choice "$main" "$DRINK_X" "$DRINK_Y" 4
expect_equal "chosen drink" "Likör / 20 %" "$(read_client_field "$main" "$DRINK_X" "$DRINK_Y" ComboBox1)"
move_choice "$main" "$AMOUNT_X" "$AMOUNT_Y" 8
expect_equal "chosen amount" "0,5 l" "$(read_client_field "$main" "$AMOUNT_X" "$AMOUNT_Y" ComboBox2)"
add_drink "$main"
expect_file_bytes getrunken.txt '80\r\n'
expect_file_bytes mengegesamt.txt '500\r\n'

move_choice "$main" "$DRINK_X" "$DRINK_Y" -4
expect_equal "chosen drink" "Bier / 5 %" "$(read_client_field "$main" "$DRINK_X" "$DRINK_Y" ComboBox1)"
move_choice "$main" "$AMOUNT_X" "$AMOUNT_Y" -2
expect_equal "chosen amount" "0,33 l" "$(read_client_field "$main" "$AMOUNT_X" "$AMOUNT_Y" ComboBox2)"
add_drink "$main"
expect_file_bytes getrunken.txt '80\r\n13,2\r\n'
expect_file_bytes mengegesamt.txt '500\r\n330\r\n'

click_client "$main" "$FIRST_LINE_X" "$FIRST_LINE_Y"
click_client "$main" "$REMOVE_X" "$REMOVE_Y"
expect_file_bytes getrunken.txt '13,2\r\n'
expect_file_bytes mengegesamt.txt '330\r\n'
expect_no_other_window "$main"

press ctrl+x
wait_for_exit
expect_equal "exit code after Exit" 0 "$PROGRAM_EXIT_CODE"
expect_file_empty getrunken.txt
expect_file_bytes mengegesamt.txt '330\r\n'

echo "case: locale with a decimal point"
start_program C.UTF-8
main=$(wait_for_window "$MAIN_TITLE")
expect_file_empty mengegesamt.txt
move_choice "$main" "$AMOUNT_X" "$AMOUNT_Y" 6
add_drink "$main"
expect_file_bytes getrunken.txt '13.2\r\n'
expect_file_bytes mengegesamt.txt '330\r\n'
press ctrl+x
wait_for_exit
expect_equal "exit code after Exit" 0 "$PROGRAM_EXIT_CODE"
expect_file_empty getrunken.txt
