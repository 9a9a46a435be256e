# shellcheck shell=bash
# --help (-h, -?), --version and an unknown option (with two dashes, or with
# one and none of Qt's): answered before any window, so without a display
# (DISPLAY and WAYLAND_DISPLAY unset), where a window would end the program
# with Qt's "could not connect to display".
#   bash options.sh PROGRAM VERSION
set -euo pipefail
# The arguments are split into words but never expanded: "-?" is no pattern.
set -f

PROGRAM=$(realpath "${1:?path of the program}")
VERSION=${2:?the version the program is to print}
OUT=$(mktemp -d "${TMPDIR:-/tmp}/pegelwart-options.XXXXXX")
trap 'rm -rf "$OUT"' EXIT
failures=0

# Runs the program with the arguments; compares the exit code and looks for
# the texts on standard output and standard error ("" expects it empty).
check() {
  local name=$1 args=$2 code=$3 actual=0 problems="" stream wanted
  local -A expected=([stdout]=$4 [stderr]=$5)
  # In a folder and with desktop data of its own: a program that started
  # after all would work and register there, not in the home folder.
  # shellcheck disable=SC2086 # the arguments are words
  (cd "$OUT" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$OUT/data" \
    XDG_CONFIG_HOME="$OUT/config" timeout 20 "$PROGRAM" $args >"$OUT/stdout" 2>"$OUT/stderr") || actual=$?
  [ "$actual" = "$code" ] || problems+=" exit code $actual instead of $code;"
  for stream in stdout stderr; do
    wanted=${expected[$stream]}
    if [ -z "$wanted" ]; then
      [ ! -s "$OUT/$stream" ] || problems+=" $stream not empty: '$(cat "$OUT/$stream")';"
    else
      grep -q -F -- "$wanted" "$OUT/$stream" || problems+=" $stream lacks '$wanted': '$(cat "$OUT/$stream")';"
    fi
  done
  if [ -n "$problems" ]; then
    echo "FAIL: $name:$problems" >&2
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}

usage="Aufruf: pegelwart [--user-folder] [DATEI.pgw]"
check help "--help" 0 "$usage" ""
check "short help" "-h" 0 "$usage" ""
check "question-mark help" "-?" 0 "$usage" ""
check "help beside a document and a Qt option" "-style fusion --help rechnung.pgw" 0 "$usage" ""
check version "--version" 0 "Pegelwart $VERSION" ""
# shellcheck disable=SC1111 # the German quotes are the program's
check "unknown option" "--bogus" 2 "" "unbekannte Option „--bogus“"
check "usage after an unknown option" "--user-folder --bogus" 2 "" "$usage"
# Only Qt's documented options have a single dash; any other is refused
# before a window is tried (it used to open one, or abort without a display).
# shellcheck disable=SC1111 # the German quotes are the program's
check "unknown single-dash option" "-v" 2 "" "unbekannte Option „-v“"
# shellcheck disable=SC1111
check "unknown single-dash option beside Qt's" "-style fusion -x rechnung.pgw" 2 "" "unbekannte Option „-x“"
check "usage after an unknown single-dash option" "-x" 2 "" "$usage"
[ "$failures" = 0 ]
