#!/usr/bin/env bash
# `cmake --install` places the program, its manual page and licence, a valid desktop entry that
# starts it, and the icon that the entry names, under the prefix.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/brachistochrone-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
command -v desktop-file-validate >/dev/null ||
    fail "desktop-file-validate is missing: run scripts/setup.sh test (desktop-file-utils)"

# Naming the component keeps the build's own install_manifest.txt, the list a real install leaves
# for uninstalling, untouched.
cmake --install "$build" --prefix "$prefix" --component Unspecified >/dev/null

program=$prefix/bin/brachistochrone
entry=$prefix/share/applications/brachistochrone.desktop
[ -x "$program" ] || fail "no program at $program"
"$program" --version | grep -q '^brachistochrone ' || fail "the installed program does not run"
[ -f "$entry" ] || fail "no desktop entry at $entry"
[ -f "$prefix/share/man/man1/brachistochrone.1.gz" ] || fail "no manual page"
[ -f "$prefix/share/doc/brachistochrone/LICENSE" ] || fail "no licence"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"

exec_name=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_name" = "$(basename "$program")" ] || fail "Exec=$exec_name does not start the program"
icon_name=$(sed -n 's/^Icon=//p' "$entry")
icon=$prefix/share/icons/hicolor/128x128/apps/$icon_name.png
[ -f "$icon" ] || fail "no icon $icon for Icon=$icon_name"
# A PNG whose header says 128 x 128, as the folder it lies in promises.
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
[ "$(od -An -j16 -N8 -tx1 "$icon" | tr -d ' \n')" = 0000008000000080 ] || fail "$icon is not 128 x 128"
echo "install_test: program, manual page, licence, desktop entry and icon in place"
