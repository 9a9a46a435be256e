#!/usr/bin/env bash
# The Debian package from end to end: built by CPack from a build for /usr
# with Debian's hardening flags, checked by lintian, installed with apt, its
# binary checked by hardening-check, its desktop files validated, the
# installed program started as the menu starts it on X11 (desktop-start.sh)
# and on Wayland (wayland-app-id.sh), then removed again. It installs into
# the system, so it is no ctest test: CI runs it as root on its throwaway
# machine (.ci/run).
#   bash tests/package/deb-install.sh [BUILD_DIR]   (default: build-package)
set -euo pipefail
# shellcheck source=../../scripts/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/setup.sh"

BUILD=$(realpath -m "${1:-$PEGELWART_ROOT/build-package}")
OUT=$(mktemp -d "${TMPDIR:-/tmp}/pegelwart-deb.XXXXXX")
PASSED=0
INSTALLED_HERE=false

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

pass() {
  echo "ok: $*"
  PASSED=$((PASSED + 1))
}

package_installed() {
  dpkg-query -W -f='${Status}' pegelwart 2>/dev/null | grep -q "install ok installed"
}

# A failed run leaves no package behind, only the folder with the .deb.
cleanup() {
  local status=$?
  if $INSTALLED_HERE && package_installed; then
    apt-get remove -y -q pegelwart >/dev/null || true
  fi
  if [ "$status" = 0 ]; then rm -rf "$OUT"; else echo "package folder kept: $OUT" >&2; fi
}
trap cleanup EXIT

[ "$(id -u)" -eq 0 ] || fail "run as root: the package is installed into the system"
package_installed && fail "pegelwart is installed already: remove it first"

export DEBIAN_FRONTEND=noninteractive
install_missing_packages
install_missing_packages "${package_tools[@]}"

# A build as a distributor makes it: no tests, warnings as errors, for /usr
# and knowing only its installed files, with the flags every Debian package
# is built with, bindnow included (hardening=+all). CMake reads no CPPFLAGS
# (fortify), so they go in with the compiler's; the program has no C source
# for CFLAGS.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cd "$PEGELWART_ROOT"
cmake -S "$PEGELWART_ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF -DPEGELWART_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr -DPEGELWART_INSTALLED=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$BUILD" -j "$(nproc)"
(cd "$BUILD" && cpack -G DEB -B "$OUT")

# The id the build gave the menu entry and the metadata (cmake/Identity.cmake).
entries=("$BUILD"/data/*.desktop)
if [ ${#entries[@]} != 1 ] || [ ! -f "${entries[0]}" ]; then
  fail "expected one desktop entry in $BUILD/data, found: ${entries[*]}"
fi
APP_ID=$(basename "${entries[0]}" .desktop)
DESKTOP_FILE=/usr/share/applications/$APP_ID.desktop
METAINFO_FILE=/usr/share/metainfo/$APP_ID.metainfo.xml

debs=("$OUT"/pegelwart_*.deb)
if [ ${#debs[@]} != 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "expected one pegelwart_*.deb in $OUT, found: ${debs[*]}"
fi
deb=${debs[0]}
pass "built $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation libqt6widgets6 libc6; do
  [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] ||
    fail "Depends lacks $needed: $depends"
done
pass "Depends has fonts-liberation and what dpkg-shlibdeps found: $depends"

scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'inst$|rm$' || true)
[ -z "$scripts" ] || fail "the package has maintainer scripts: $scripts"
pass "no maintainer scripts: the databases are left to the triggers"

# Info tags shown too: missing bindnow and fortify are only that.
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" | tee "$OUT/lintian.log" ||
  fail "lintian found errors"
! grep -q ' hardening-' "$OUT/lintian.log" || fail "lintian finds hardening missing"
pass "lintian finds no error and no hardening tag"

apt-get install -y -q "$deb"
INSTALLED_HERE=true
package_installed || fail "apt-get did not install the package"
[ "$(command -v pegelwart)" = /usr/bin/pegelwart ] || fail "pegelwart is not /usr/bin/pegelwart"
for installed in "$DESKTOP_FILE" "$METAINFO_FILE" /usr/share/icons/hicolor/{48x48/apps/$APP_ID.png,scalable/apps/$APP_ID.svg}; do
  [ -f "$installed" ] || fail "$installed is not installed"
done
pass "apt-get installed the package"
mapfile -t files < <(dpkg -L pegelwart | while read -r f; do [ -d "$f" ] || echo "$f"; done)

# An installed program knows only installed paths: it names nothing of the
# tree it was built in, as bytes or as UTF-16 (Qt's string literals), as a
# program built for its build tree does.
module=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/pegelwart/pegelwart_print.so
[ -f "$module" ] || fail "the package has no $module"
# perl-base is on every Debian system; the UTF-16 form is that of an ASCII path.
perl -e 'my $root = shift; (my $wide = $root) =~ s/(.)/$1\0/gs;
  for my $name (@ARGV) { open(my $in, "<:raw", $name) or die; local $/; my $data = <$in>;
    exit 1 if index($data, $root) >= 0 || index($data, $wide) >= 0 }' "$PEGELWART_ROOT" /usr/bin/pegelwart "$module" ||
  fail "the installed program names the tree it was built in"
pass "the installed program and its module name nothing of the build tree"

# Control flow integrity needs every object linked to carry the CET mark, and
# Debian 12's C start files (crt1.o, crti.o) carry none: no program built on
# Debian 12 has it, so it is not asked for.
hardening-check --nocfprotection /usr/bin/pegelwart ||
  fail "hardening-check finds protection missing in /usr/bin/pegelwart"
pass "hardening-check finds every protection but control flow integrity in /usr/bin/pegelwart"

# desktop-file-validate ends with 0 on warnings, which it prints.
validation=$(desktop-file-validate "$DESKTOP_FILE" 2>&1) || fail "desktop-file-validate rejects $DESKTOP_FILE: $validation"
[ -z "$validation" ] || fail "desktop-file-validate warns about $DESKTOP_FILE: $validation"
pass "desktop-file-validate accepts the installed menu entry without a warning"
# --strict fails on warnings and infos too; the pedantic hints are only shown.
appstreamcli validate --pedantic --strict --no-net "$METAINFO_FILE" || fail "appstreamcli rejects $METAINFO_FILE"
pass "appstreamcli accepts the installed metadata without a warning"

# The triggers of shared-mime-info and desktop-file-utils have run.
grep -q ':application/x-pgwfile:\*\.pgw$' /usr/share/mime/globs2 ||
  fail "the system MIME database does not know *.pgw"
grep -q "^application/x-pgwfile=.*$APP_ID\.desktop" /usr/share/applications/mimeinfo.cache ||
  fail "the desktop database does not offer $APP_ID.desktop for .pgw documents"
pass "the MIME and desktop databases know the document type and its program"

log="$OUT/desktop-start.log"
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
  bash "$PEGELWART_ROOT/tests/package/desktop-start.sh" /usr/bin/pegelwart /usr/share/pegelwart "$DESKTOP_FILE" \
  2>&1 | tee "$log" || fail "the installed program did not start as the menu starts it"
PASSED=$((PASSED + $(grep -c '^ok:' "$log" || true)))

bash "$PEGELWART_ROOT/tests/package/wayland-app-id.sh" /usr/bin/pegelwart "$DESKTOP_FILE" ||
  fail "the installed program did not show on Wayland with the entry's app id"
PASSED=$((PASSED + 1))

apt-get remove -y -q pegelwart
package_installed && fail "the package is still installed"
left=()
for f in "${files[@]}"; do
  [ ! -e "$f" ] || left+=("$f")
done
[ ${#left[@]} = 0 ] || fail "files left after removal: ${left[*]}"
! grep -q 'application/x-pgwfile' /usr/share/mime/globs2 ||
  fail "the system MIME database still knows *.pgw"
! grep -q "$APP_ID\.desktop" /usr/share/applications/mimeinfo.cache ||
  fail "the desktop database still offers $APP_ID.desktop"
pass "apt-get removed the package: ${#files[@]} files and the database entries gone"

echo "package: $PASSED passed, 0 failed"
