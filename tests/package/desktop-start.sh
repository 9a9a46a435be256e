#!/usr/bin/env bash
# The installed program started as a desktop starts it for a document: the
# menu entry's Exec line with %f replaced by a .pgw file, from an empty home
# and a bare environment. The window must show with the X11 class the entry
# names, and the user folder must hold the shipped catalogues and the
# document's drinks in its scratch files.
# Run by deb-install.sh inside
#   xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash desktop-start.sh PROGRAM DATA_DIR DESKTOP_FILE
# shellcheck source=../e2e/e2e-lib.sh
source "$(dirname "$0")/../e2e/e2e-lib.sh"

DESKTOP_FILE=${3:?the installed desktop entry}
HOME_DIR="$WORK/home"
USER_FOLDER="home/.local/share/pegelwart"  # below $WORK, for expect_file_bytes
document="$WORK/zwei-getraenke.pgw"

# Line n (from 0) of a shipped catalogue, without its line end.
catalogue_line() {
  sed -n "$(($2 + 1))p" "$DATA_DIR/$1" | tr -d '\r'
}

# Two drinks with whole grams, so that no decimal separator is involved.
{
  printf '[Algorithmus]\r\nWatson=1\r\nWidmark=0\r\n'
  printf '[Koerpermasse]\r\nGroesse=180\r\nGewicht=80\r\nAlter=30\r\n'
  printf '[Geschlecht]\r\nmaennlich=1\r\nweiblich=0\r\n'
  printf '[Mageninhalt]\r\nF\374llegrad=1\r\n'
  printf '[Zeitraum]\r\nBeginnStd=20\r\nBeginnMin=0\r\nEndeStd=23\r\nEndeMin=30\r\n'
  printf '[Gesamt]\r\nAlkoholInGramm=36\r\n'
  printf '[Summe]\r\n0=%s - %s\r\n1=%s - %s\r\n' \
    "$(catalogue_line getraenke.txt 0)" "$(catalogue_line menge.txt 8)" \
    "$(catalogue_line getraenke.txt 2)" "$(catalogue_line menge.txt 4)"
  printf '[ListeItems]\r\nZahl=2\r\n'
  printf '[Getraenke]\r\n0=20\r\n1=16\r\n'
  printf '[Menge]\r\n0=500\r\n1=200\r\n'
} > "$document"

# The Exec line split into words as the desktop does; %f is the document.
exec_line=$(sed -n 's/^Exec=//p' "$DESKTOP_FILE")
[ -n "$exec_line" ] || fail "$DESKTOP_FILE has no Exec line"
read -ra words <<< "$exec_line"
command=()
for word in "${words[@]}"; do
  case $word in
    %f) command+=("$document") ;;
    %*) ;;
    *) command+=("$word") ;;
  esac
done
echo "starting: ${command[*]}"

mkdir -p "$HOME_DIR" "$WORK/runtime"
chmod 700 "$WORK/runtime"
(cd "$HOME_DIR" && exec env -i HOME="$HOME_DIR" PATH=/usr/bin:/bin LANG=de_DE.UTF-8 \
   DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" XDG_RUNTIME_DIR="$WORK/runtime" \
   "${command[@]}" >"$WORK/stdout.log" 2>"$WORK/stderr.log") &
# shellcheck disable=SC2034 # e2e-lib.sh ends the program through it
PROGRAM_PID=$!

main=$(wait_for_window "$MAIN_TITLE")
echo "ok: the main window shows"
# An X11 desktop matches the window to its menu entry by the class.
wm_class=$(xprop -id "$main" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP_FILE")
[ -n "$wm_class" ] && [ "$wm_class" = "$startup_class" ] ||
  fail "the window's WM_CLASS class is '$wm_class', the entry's StartupWMClass '$startup_class'"
echo "ok: the window's WM_CLASS class is the entry's StartupWMClass, $wm_class"
expect_file_bytes "$USER_FOLDER/getrunken.txt" '20\r\n16\r\n'
expect_file_bytes "$USER_FOLDER/mengegesamt.txt" '500\r\n200\r\n'
for catalogue in getraenke.txt menge.txt; do
  cmp -s "$DATA_DIR/$catalogue" "$WORK/$USER_FOLDER/$catalogue" ||
    fail "$USER_FOLDER/$catalogue is not the shipped catalogue"
done
echo "ok: the user folder holds the shipped catalogues"
expect_no_other_window "$main"
echo "ok: no message box"
stop_program
