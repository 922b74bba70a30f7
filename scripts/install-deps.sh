#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages one purpose needs, skipping those already present.
#
#   scripts/install-deps.sh --window   what scripts/run.sh needs to build and open the window
#   scripts/install-deps.sh            what scripts/test.sh needs: the window's packages and
#                                      those of the tests, the benchmarks and the Windows stage
#   scripts/install-deps.sh PKG...     those packages (the fuzzing, packaging and bench scripts)
set -eu
# The window: a compiler, CMake, Qt 6 Widgets, a Japanese font, and cmark-gfm, which makes the
# user guide's HTML that the menu's home page opens.
window="g++ cmake make qt6-base-dev libgl-dev fonts-noto-cjk cmark-gfm"
# The tests: GoogleTest, GMP and MPFR as oracles of the numbers; Xvfb for the screenshot tests,
# openbox with xprop and xdotool for those under a window manager; the packaging tests validate
# the desktop entry, the metainfo and the man pages, and CPack's Debian package asks dpkg-shlibdeps
# for its library dependencies; the test command checks the format with clang-format; the
# window's test of system messages in Japanese needs the C library's translations and a Japanese
# locale.
tests="libgtest-dev libgmock-dev libgmp-dev libmpfr-dev xvfb xauth openbox x11-utils xdotool
       desktop-file-utils appstream groff-base dpkg-dev clang-format locales-all libc-l10n"
bench="libbenchmark-dev"
# The Windows stage cross-compiles the core and kalvio-cli with MinGW-w64 against GoogleTest's
# sources and runs their tests under wine.
windows="g++-mingw-w64-x86-64-posix googletest wine wine64"

case ${1:-} in
--window) packages=$window ;;
"") packages="$window $tests $bench $windows" ;;
-*) echo "usage: scripts/install-deps.sh [--window | PKG...]" >&2; exit 2 ;;
*) packages="$*" ;;
esac
missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
