# The "Verlauf" window after the worked example (Watson man, 180 cm, 80 kg, 30
# years, 20:00 to 23:00, empty stomach, Likör / 0,5 l with 80 g): Ctrl+G
# opens it, a screenshot is kept (third argument), and a screen reader finds
# the chart by its name and reads its description over AT-SPI.
# shellcheck source=e2e-lib.sh disable=SC2119
source "$(dirname "$0")/e2e-lib.sh"
SCREENSHOT=${3:?path of the screenshot to keep}
VERLAUF_TITLE="Verlauf – Pegelwart"
VERLAUF_REGEX='^Verlauf .* Pegelwart$'

start_accessibility_bus

prepare_work_folder
start_program de_DE.UTF-8
main=$(wait_for_window "$MAIN_TITLE")

enter_person_and_times "$main" 20 0 23 0
click_client "$main" 116 228
press_times Down 4
click_client "$main" 236 228
press_times Down 8
click_client "$main" 332 228      # Button1 "hinzufügen"
click_client "$main" 332 316      # Button2 "berechnen"
expect_equal "Promille (Edit11)" "0,871763872702432" "$(read_client_field "$main" 200 384 Edit11)"

press ctrl+g
verlauf=$(wait_for_window_matching "$VERLAUF_REGEX")
expect_equal "Verlauf title" "$VERLAUF_TITLE" "$(window_title "$verlauf")"
sleep 0.5
import -window "$verlauf" "$SCREENSHOT" || fail "no screenshot of the Verlauf window"
echo "screenshot: $SCREENSHOT"

texts=$(python3 "$(dirname "$0")/accessible-texts.py") || fail "the accessibility bus could not be read"
description=$(printf '%s\n' "$texts" | awk -F '\t' '$1 == "Verlauf" { print $2; exit }')
expect_equal "chart description" \
  "0,87 ‰ um 23:00 Uhr (Bereich 0,73 bis 1,01 ‰); frühestens 2 Uhr (mittlerer Abbau); unter 0,5 ‰ auch bei langsamem Abbau: 3:40 Uhr; abgebaut um 5 Uhr (mittlerer Abbau); Fahranfänger in der Probezeit und unter 21 Jahren: 0,0 ‰" \
  "$description"

# Without a window manager too, the window opens beside the main window, not over it.
geometry() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }'
}
read -r mx my mw mh <<<"$(geometry "$main")"
read -r vx vy vw vh <<<"$(geometry "$verlauf")"
if [ "$vx" -lt $((mx + mw)) ] && [ "$mx" -lt $((vx + vw)) ] && [ "$vy" -lt $((my + mh)) ] && [ "$my" -lt $((vy + vh)) ]; then
  fail "the Verlauf window ($vx,$vy ${vw}x$vh) covers the main window ($mx,$my ${mw}x$mh)"
fi

# Qt Print Support (and CUPS with it) is loaded only when the user prints.
print_support_mapped() {
  grep -c 'libQt6PrintSupport' "/proc/$PROGRAM_PID/maps" || true
}
expect_equal "Print Support mapped before printing" 0 "$(print_support_mapped)"
xdotool windowactivate --sync "$verlauf" 2>/dev/null || xdotool windowfocus --sync "$verlauf"
press ctrl+p
dialog=$(wait_for_window_matching '^(Drucken|Print)$')
[ "$(print_support_mapped)" -gt 0 ] || fail "the print dialog came without Print Support"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
press Escape
for title in Drucken Print; do wait_for_window_gone "$title"; done
program_running || fail "the program ended with the print dialog"

# Ctrl+G again brings the open window back rather than a second one.
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
press ctrl+g
[ "$(visible_windows_matching "$VERLAUF_REGEX" | wc -l)" = 1 ] || fail "Ctrl+G opened a second Verlauf window"
program_running || fail "the program ended by itself"
