# The "Rückrechnung" window by keyboard alone: Ctrl+R opens it, the case of
# 0,92 ‰ at 2:10 with the event at 0:45 the same day (both dates are today,
# the end of drinking unknown) is typed, both values are read over AT-SPI as
# a screen reader reads them, a screenshot is kept (third argument), and
# Ctrl+S saves the report as a one-page PDF.
# shellcheck source=e2e-lib.sh disable=SC2119
source "$(dirname "$0")/e2e-lib.sh"
SCREENSHOT=${3:?path of the screenshot to keep}
TITLE="Rückrechnung – Pegelwart"
# xdotool matches the title in the locale's encoding: any letter for "ü" and "–".
TITLE_REGEX='^R.+ckrechnung .+ Pegelwart$'

start_accessibility_bus

prepare_work_folder
start_program de_DE.UTF-8
main=$(wait_for_window "$MAIN_TITLE")

press ctrl+r
window=$(wait_for_window_matching "$TITLE_REGEX")
expect_equal "title" "$TITLE" "$(window_title "$window")"
xdotool windowfocus --sync "$window" 2>/dev/null || true
# Typing starts in the measured value; Tab leaves a date field at once.
type_text "0,92"
press Tab Tab
type_text "2:10"
press Tab Tab
type_text "0:45"
sleep 0.5
import -window "$window" "$SCREENSHOT" || fail "no screenshot of the Rückrechnung window"
echo "screenshot: $SCREENSHOT"

texts=$(python3 "$(dirname "$0")/accessible-texts.py") || fail "the accessibility bus could not be read"
described() {
  printf '%s\n' "$texts" | awk -F '\t' -v name="$1" '$1 == name { print $2; exit }'
}
expect_equal "Mindestwert" \
  "Mindestwert 0,92 ‰ – über 0,5 ‰ (Ordnungswidrigkeit, § 24a StVG). Rechnung: 0,92 ‰ + 0,1 ‰ je Stunde × 0 Minuten = 0,92 ‰. Gezählt: 0 Minuten von 1 Stunde 25 Minuten zwischen Tat und Blutentnahme; die ersten zwei Stunden nach dem Trinkende (0:45 Uhr bis 2:45 Uhr) zählen nicht." \
  "$(described Mindestwert)"
expect_equal "Höchstwert" \
  "Höchstwert 1,41 ‰ – über 1,1 ‰ (absolute Fahruntüchtigkeit, § 316 StGB). Rechnung: 0,92 ‰ + 0,2 ‰ je Stunde × 1 Stunde 25 Minuten + 0,2 ‰ = 1,41 ‰ (aufgerundet). Gezählt wird die ganze Zeit zwischen Tat und Blutentnahme: 1 Stunde 25 Minuten, dazu einmalig 0,2 ‰." \
  "$(described Höchstwert)"
chart=$(described "Rückrechnung")
case "$chart" in
  *"Mindestwert 0,92 ‰ – über 0,5 ‰"*"Höchstwert 1,41 ‰ – über 1,1 ‰"*) echo "ok: the chart says both values" ;;
  *) fail "chart description: '$chart'" ;;
esac

# Ctrl+S: the file dialog, a name, the report.
press ctrl+s
dialog=""
for ((round = 0; round < POLL_ROUNDS; round++)); do
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null || true); do
    [ "$id" = "$main" ] || [ "$id" = "$window" ] || dialog=$id
  done
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "Ctrl+S opened no file dialog"
type_text "$WORK/fall"
press Return
for ((round = 0; round < POLL_ROUNDS; round++)); do
  [ -s "$WORK/fall.pdf" ] && break
  sleep 0.1
done
[ -s "$WORK/fall.pdf" ] || fail "no report at $WORK/fall.pdf"
pages=$(pdfinfo "$WORK/fall.pdf" | awk '/^Pages:/ { print $2 }')
expect_equal "report pages" 1 "$pages"
report=$(pdftotext "$WORK/fall.pdf" - | tr -s ' \n' '  ')
for part in "Pegelwart – Rückrechnung einer Blutprobe" "Mindestwert 0,92 ‰ – über 0,5 ‰" \
  "Höchstwert 1,41 ‰ – über 1,1 ‰" "Trinkende: unbekannt" "kein Gutachten"; do
  case "$report" in
    *"$part"*) echo "ok: the report says '$part'" ;;
    *) fail "the report lacks '$part': $report" ;;
  esac
done
program_running || fail "the program ended by itself"
