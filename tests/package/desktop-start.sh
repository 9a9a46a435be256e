#!/usr/bin/env bash
# The installed program started as a desktop starts it for a document, from
# an empty home and a bare environment, after the user has tried it once from
# a terminal in a folder without catalogues: the terminal start must leave
# the document type to the installed menu entry, and the entry that GIO then
# picks for .pgw documents, its Exec line with %f replaced by the file, run
# in the file's folder, must show the window with the X11 class the entry
# names, the shipped catalogues and the document's drinks in the user
# folder's scratch files.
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

mkdir -p "$HOME_DIR/projekt" "$WORK/runtime"
chmod 700 "$WORK/runtime"

# Runs a command in folder $1 with the bare environment of a desktop session,
# in place of the shell: called in the background or in $( ), it replaces the
# subshell, so that $! is the program's id.
in_session() {
  local folder=$1
  shift
  cd "$folder" && exec env -i HOME="$HOME_DIR" PATH=/usr/bin:/bin LANG=de_DE.UTF-8 \
    DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" XDG_RUNTIME_DIR="$WORK/runtime" "$@"
}

echo "starting from a terminal: pegelwart in ~/projekt"
in_session "$HOME_DIR/projekt" pegelwart >"$WORK/stdout.log" 2>"$WORK/stderr.log" &
PROGRAM_PID=$!
main=$(wait_for_window "$MAIN_TITLE")
expect_no_other_window "$main"
stop_program
grep -q "^pegelwart: In $HOME_DIR/projekt liegen weder getraenke.txt noch menge.txt" "$WORK/stderr.log" ||
  fail "no notice of the user folder on standard error"
echo "ok: the terminal start says that it works in the user folder"
registered=$(find "$HOME_DIR/.local/share/applications" "$HOME_DIR/.local/share/mime" -type f 2>/dev/null || true)
[ -z "$registered" ] || fail "the terminal start registered the document type for the user: $registered"
echo "ok: the terminal start leaves the document type to the installed menu entry"

# The entry that a file manager runs for .pgw documents, as GIO picks it.
default_entry=$(in_session "$HOME_DIR" env LANG=C gio mime application/x-pgwfile | sed -n '1s/.*: //p')
entry_file=""
for folder in "$HOME_DIR/.local/share/applications" "$(dirname "$DESKTOP_FILE")"; do
  if [ -n "$default_entry" ] && [ -f "$folder/$default_entry" ]; then
    entry_file="$folder/$default_entry"
    break
  fi
done
[ "$entry_file" = "$DESKTOP_FILE" ] || fail "documents open with '$default_entry' ($entry_file), not $DESKTOP_FILE"
echo "ok: GIO opens .pgw documents with $default_entry"

# The Exec line split into words as the desktop does; %f is the document.
exec_line=$(sed -n 's/^Exec=//p' "$entry_file")
[ -n "$exec_line" ] || fail "$entry_file has no Exec line"
read -ra words <<< "$exec_line"
command=()
for word in "${words[@]}"; do
  word=${word#\"}
  word=${word%\"}
  case $word in
    %f) command+=("$document") ;;
    %*) ;;
    *) command+=("$word") ;;
  esac
done
echo "starting as a double-click does, in the document's folder: ${command[*]}"
in_session "$(dirname "$document")" "${command[@]}" >"$WORK/stdout.log" 2>"$WORK/stderr.log" &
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
