#!/usr/bin/env bash
# Builds the Debian package build-pkg/brachistochrone_<version>_amd64.deb: the program in /usr/bin,
# its menu entry, icons and manual page, its dependencies as dpkg-shlibdeps finds them; then checks
# it with lintian, which must find no error.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package
# Debian's hardening flags, as a package built by dpkg-buildpackage gets them; CMake reads no
# CPPFLAGS.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# shellcheck disable=SC2153  # CPPFLAGS comes from the eval
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
cmake -S . -B build-pkg -DCMAKE_BUILD_TYPE=Release -DBRACHISTOCHRONE_TESTS=OFF \
    -DBRACHISTOCHRONE_BENCH=OFF -DBRACHISTOCHRONE_PACKAGE=ON >/dev/null
cmake --build build-pkg -j"${JOBS:-$(nproc)}" >/dev/null
(cd build-pkg && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-pkg/CMakeCache.txt)
deb=build-pkg/brachistochrone_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "package.sh: no $deb" >&2; exit 1; }
lintian --fail-on error "$deb" >&2
echo "$deb"
