#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages as Debian builds its own: installs what is missing, compiles with
# Debian's hardening flags (dpkg-buildflags, hardening=+all) in build-package/ without tests or
# benchmarks, and lets CPack write build-package/kalvio_VERSION_ARCH.deb and its debug symbols,
# kalvio-dbgsym_VERSION_ARCH.ddeb. Then checks them: lintian must find no error or warning, and
# hardening-check must pass on both programs.
# Warnings do not stop the build: the test build keeps -Werror.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/install-deps.sh lintian devscripts
build=build-package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Debian 12's gcc protects against stack clashes and supports Intel CET, but its dpkg does not
# ask for them yet; later releases do.
if [ "$(dpkg --print-architecture)" = amd64 ]; then
    export DEB_CXXFLAGS_MAINT_APPEND="-fstack-clash-protection -fcf-protection"
fi
eval "$(dpkg-buildflags --export=sh)"
# CMake reads no CPPFLAGS, so the preprocessor's (_FORTIFY_SOURCE) go with the compiler's.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVIO_WERROR=OFF \
    -DKALVIO_BUILD_TESTS=OFF -DKALVIO_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/kalvio_*.deb "$build"/kalvio-dbgsym_*.ddeb
(cd "$build" && cpack -G DEB)

deb=$(ls "$build"/kalvio_*.deb)
ddeb=$(ls "$build"/kalvio-dbgsym_*.ddeb)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT

# The debug symbols package as Debian's tools make it: CPack 3.25 lists absolute build paths in
# its md5sums, makes the symbol files executable and gives it no documentation folder (Debian
# links it to the main package's, with its copyright and changelog).
dpkg-deb -R "$ddeb" "$unpacked/dbgsym"
find "$unpacked/dbgsym/usr/lib/debug" -type f -exec chmod 0644 {} +
mkdir -p "$unpacked/dbgsym/usr/share/doc"
ln -s kalvio "$unpacked/dbgsym/usr/share/doc/kalvio-dbgsym"
(cd "$unpacked/dbgsym" && find usr -type f -exec md5sum {} + | sort -k 2) >"$unpacked/md5sums"
mv "$unpacked/md5sums" "$unpacked/dbgsym/DEBIAN/md5sums"
dpkg-deb --root-owner-group --build "$unpacked/dbgsym" "$ddeb" >/dev/null

lintian --fail-on error,warning "$deb" "$ddeb"
dpkg-deb -x "$deb" "$unpacked/kalvio"
# Debian 12's C start files carry no CET mark (IBT, SHSTK), so no program linked against them can:
# our code has the CET instructions, the mark needs a later C library package.
hardening-check --nocfprotection "$unpacked/kalvio/usr/bin/kalvio" "$unpacked/kalvio/usr/bin/kalvio-cli"
ls "$deb" "$ddeb"
