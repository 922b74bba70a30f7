#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, skipping those already present.
# With arguments, installs those packages instead (the fuzzing and comparison scripts use it).
set -eu
# The window needs Qt 6 Widgets, a Japanese font, and Xvfb for its screenshot tests, and openbox
# with xprop and xdotool for those under a window manager; the packaging
# tests validate the desktop entry, the metainfo and the man pages; CPack's Debian package asks
# dpkg-shlibdeps for its library dependencies; the user guide is made into HTML by cmark-gfm;
# the test command checks the format with clang-format. The Windows build of the core and
# kalvio-cli is cross-compiled with MinGW-w64 against GoogleTest's sources and tested under wine.
packages="g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev
          qt6-base-dev libgl-dev fonts-noto-cjk xvfb xauth openbox x11-utils xdotool
          desktop-file-utils appstream groff-base dpkg-dev cmark-gfm clang-format
          g++-mingw-w64-x86-64-posix googletest wine wine64 locales-all libc-l10n"
if [ "$#" -gt 0 ]; then
    packages="$*"
fi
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
