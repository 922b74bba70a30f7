#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the release source tarball build-package/kalvio-VERSION.tar.gz: the files of the
# committed HEAD under kalvio-VERSION/, without git's own folder. Unpacked on a machine without
# git, its scripts/test.sh and scripts/run.sh work as in a checkout.
#
#   scripts/source-tarball.sh [OUTPUT.tar.gz]
set -eu
cd "$(dirname "$0")/.."
command -v git >/dev/null && git rev-parse --verify -q HEAD >/dev/null ||
    { echo "the tarball is made from a git checkout" >&2; exit 2; }
version=$(sed -n 's/^project(Kalvio VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no version in CMakeLists.txt's project()" >&2; exit 2; }
output=${1:-build-package/kalvio-$version.tar.gz}
# Only what is committed goes in: say so when the work tree holds more.
if [ -n "$(git status --porcelain --untracked-files=normal)" ]; then
    echo "warning: uncommitted changes are not in the tarball (it holds HEAD)" >&2
fi
mkdir -p "$(dirname "$output")"
git archive --format=tar.gz --prefix="kalvio-$version/" -o "$output" HEAD
echo "$output"
