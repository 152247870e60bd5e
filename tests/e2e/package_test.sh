#!/usr/bin/env bash
# The Debian package installs with apt-get, its /usr/bin/brachistochrone tells its version and
# draws the same headless picture as the build's program, and it removes without a trace. Installs
# as root (through sudo when not root), so scripts/test.sh runs it rather than ctest; a machine
# that has the program installed already is left alone.
# Usage: package_test.sh PACKAGE.deb [PROGRAM]   (PROGRAM: the build's, to compare the picture with)
set -euo pipefail
deb=$(realpath "$1")
reference=${2:-}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
if dpkg-query -W -f='${Status}' brachistochrone 2>/dev/null | grep -q "ok installed" ||
    [ -e /usr/bin/brachistochrone ]; then
    fail "brachistochrone is installed on this machine already; not touching it"
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/brachistochrone-package.XXXXXX")
remove() {
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq brachistochrone >/dev/null 2>&1 ||
        echo "package_test: could not remove the package brachistochrone" >&2
    rm -rf "$work"
}
trap remove EXIT
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get install $deb failed"; }

program=/usr/bin/brachistochrone
version=$(dpkg-deb -f "$deb" Version)
[ "$("$program" --version)" = "brachistochrone $version" ] ||
    fail "$program --version does not say $version"
keys="Right*20 Up*5 Enter"
"$program" --screenshot "$work/installed.png" --keys "$keys" || fail "$program --screenshot failed"
[ "$(head -c 8 "$work/installed.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "the screenshot is no PNG"
[ "$(od -An -j16 -N8 -tx1 "$work/installed.png" | tr -d ' \n')" = 00000280000001e0 ] ||
    fail "the screenshot is not 640 x 480"
if [ -n "$reference" ]; then
    "$reference" --screenshot "$work/build.png" --keys "$keys"
    cmp -s "$work/installed.png" "$work/build.png" ||
        fail "the installed program draws another picture than $reference"
fi
for file in /usr/share/applications/brachistochrone.desktop /usr/share/man/man1/brachistochrone.1.gz \
    /usr/share/doc/brachistochrone/copyright; do
    [ -f "$file" ] || fail "the package did not install $file"
done
# An icon in each size a menu or panel asks for, of the size its folder names.
for size in 16 22 24 32 48 64 128 256; do
    icon=/usr/share/icons/hicolor/${size}x${size}/apps/brachistochrone.png
    [ -f "$icon" ] || fail "the package did not install $icon"
    [ "$(od -An -j16 -N8 -tu1 "$icon" | tr -s ' ' | sed 's/^ //')" = \
        "0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ] ||
        fail "$icon is not $size x $size"
done

trap - EXIT
remove
! dpkg-query -W -f='${Status}' brachistochrone 2>/dev/null | grep -q "ok installed" ||
    fail "the package is still installed"
[ ! -e "$program" ] || fail "$program is left after removing the package"
echo "package_test: installed, ran from $program and removed again"
