# A whole calculation through the window: the Watson man (180 cm, 80 kg, 30
# years, 20:00 to 23:00, empty stomach) with Likör / 0,5 l (80 g). The result
# fields are read back in full through the clipboard, as the narrow fields
# show only their beginning.
# shellcheck source=e2e-lib.sh disable=SC2119
source "$(dirname "$0")/e2e-lib.sh"

prepare_work_folder
start_program de_DE.UTF-8
main=$(wait_for_window "$MAIN_TITLE")

enter_person_and_times "$main" 20 0 23 0
expect_equal "height field" 180 "$(read_client_field "$main" 110 114 Edit2)"
expect_equal "end hour field" 23 "$(read_client_field "$main" 412 162 Edit8)"

# Likör / 20 % (item 4) and 0,5 l (item 8); Watson, männlich and
# "leerer Magen" are the defaults.
click_client "$main" 116 228
press_times Down 4
click_client "$main" 236 228
press_times Down 8
click_client "$main" 332 228      # Button1 "hinzufügen"
expect_file_bytes getrunken.txt '80\r\n'

click_client "$main" 332 316      # Button2 "berechnen"
expect_equal "Promille (Edit11)" "0,871763872702432" "$(read_client_field "$main" 200 384 Edit11)"
expect_no_other_window "$main"
expect_equal "Minimum (Edit12)" "0,731763872702432" "$(read_client_field "$main" 196 400 Edit12)"
expect_equal "Maximum (Edit13)" "1,01176387270243" "$(read_client_field "$main" 196 416 Edit13)"
expect_equal "fit to drive from (Edit1)" "2" "$(read_client_field "$main" 192 432 Edit1)"
expect_equal "eliminated at (Edit16)" "5" "$(read_client_field "$main" 192 448 Edit16)"
expect_no_other_window "$main"
program_running || fail "the program ended by itself"
