#!/usr/bin/env bash
# Builds the Debian package build-pkg/brachistochrone_<version>_amd64.deb: the program in /usr/bin,
# its menu entry, icons and manual page, its dependencies as dpkg-shlibdeps finds them; then checks
# it with lintian, which must find no error, and its copyright file, which must draw no warning.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package
# Debian's hardening flags, as a package built by dpkg-buildpackage gets them; CMake reads no
# CPPFLAGS.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# shellcheck disable=SC2153  # CPPFLAGS comes from the eval
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
# BRACHISTOCHRONE_MAINTAINER="Name <address>" in the environment names the package's maintainer;
# without it build-pkg keeps the one it has, at first the default of packaging/CMakeLists.txt.
maintainer=()
[ -n "${BRACHISTOCHRONE_MAINTAINER:-}" ] &&
    maintainer=(-DBRACHISTOCHRONE_MAINTAINER="$BRACHISTOCHRONE_MAINTAINER")
cmake -S . -B build-pkg -DCMAKE_BUILD_TYPE=Release -DBRACHISTOCHRONE_TESTS=OFF \
    -DBRACHISTOCHRONE_BENCH=OFF -DBRACHISTOCHRONE_PACKAGE=ON "${maintainer[@]}" >/dev/null
cmake --build build-pkg -j"${JOBS:-$(nproc)}" >/dev/null
(cd build-pkg && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-pkg/CMakeCache.txt)
deb=build-pkg/brachistochrone_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "package.sh: no $deb" >&2; exit 1; }
lintian --fail-on error "$deb" >&2
# lintian reads the copyright file's machine-readable format only in a source package, so the
# copyright and changelog go into a throwaway one of their own, checked for that alone.
source=$(mktemp -d "${TMPDIR:-/tmp}/brachistochrone-source.XXXXXX")
trap 'rm -rf "$source"' EXIT
tree=$source/brachistochrone-$version
mkdir -p "$tree/debian/source"
cp build-pkg/packaging/copyright build-pkg/packaging/changelog "$tree/debian/"
echo "3.0 (native)" >"$tree/debian/source/format"
printf 'Source: brachistochrone\nMaintainer: %s\nStandards-Version: 4.6.2\n\n%s\n' \
    "$(dpkg-deb -f "$deb" Maintainer)" "$(dpkg-deb -f "$deb" Package Architecture Description)" \
    >"$tree/debian/control"
(cd "$source" && dpkg-source -b "brachistochrone-$version" >/dev/null)
lintian --fail-on warning -C debian/copyright,debian/copyright/dep5 \
    "$source/brachistochrone_$version.dsc" >&2
echo "$deb"
