# shellcheck shell=bash
# install_missing_packages (scripts/setup.sh) for a user who is not root and
# has no sudo, as on a fresh minbase system: one line that says what to do
# instead, and a failure, never "sudo: command not found" (127). Run as root,
# the user is nobody.
#   bash setup-without-sudo.sh SETUP_SCRIPT
set -euo pipefail

SETUP=$(realpath "${1:?path of scripts/setup.sh}")
OUT=$(mktemp -d "${TMPDIR:-/tmp}/pegelwart-setup.XXXXXX")
trap 'rm -rf "$OUT"' EXIT
# A search path with the few tools the function needs, and neither sudo nor
# apt-get; its dpkg-query finds no package installed.
mkdir "$OUT/bin"
for tool in bash dirname id grep; do ln -s "$(command -v "$tool")" "$OUT/bin/$tool"; done
printf '#!/bin/sh\nexit 1\n' > "$OUT/bin/dpkg-query"
chmod 755 "$OUT" "$OUT/bin" "$OUT/bin/dpkg-query"

as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
status=0
# shellcheck disable=SC2016 # expanded by the inner shell
"${as_user[@]}" env -i PATH="$OUT/bin" bash -c 'source "$1" && install_missing_packages cmake xvfb' _ "$SETUP" \
  >"$OUT/stdout" 2>"$OUT/stderr" || status=$?

failures=0
problem() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
[ "$status" != 0 ] || problem "it succeeded without installing anything"
[ "$status" != 127 ] || problem "it ended with 127, as for a command not found"
[ "$(wc -l < "$OUT/stderr")" = 1 ] || problem "standard error holds not one line"
grep -q 'run this script as root, or install sudo' "$OUT/stderr" || problem "the line does not say what to do"
grep -q 'cmake xvfb' "$OUT/stderr" || problem "the line does not name the missing packages"
! grep -q 'not found' "$OUT/stderr" || problem "a command was not found"
echo "exit status $status; standard output: '$(cat "$OUT/stdout")'; standard error: '$(cat "$OUT/stderr")'"
[ "$failures" = 0 ]
