#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the files that the format and licence checks look at, one a line, relative to the top
# folder and sorted: those whose name matches one of the PATTERNs (shell globs on the file name,
# at any depth) or whose path from the top is one of the PATHs (an argument with a "/").
# A git checkout and the same tree without git (a release tarball, a copied folder) give the same
# list: git's files (tracked, and new ones it does not ignore), or else every file outside the
# folders that .gitignore leaves out at the top (the build folders, .cache).
#
#   scripts/list-sources.sh PATTERN|PATH...
set -euf
cd "$(dirname "$0")/.."
[ "$#" -gt 0 ] || { echo "usage: scripts/list-sources.sh PATTERN|PATH..." >&2; exit 2; }

# Only when this folder is the top of its own checkout: a tarball unpacked inside another
# repository is not part of that repository.
in_checkout() {
    command -v git >/dev/null && [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]
}

list() {
    specs="" tests=""
    for pattern in "$@"; do
        case $pattern in
        */*) specs="$specs :(literal)$pattern" tests="${tests:+$tests -o }-path ./$pattern" ;;
        *) specs="$specs :(glob)**/$pattern" tests="${tests:+$tests -o }-name $pattern" ;;
        esac
    done
    # Word splitting without globbing (set -f) makes the pathspecs and find's tests.
    if in_checkout; then
        # shellcheck disable=SC2086
        git ls-files --cached --others --exclude-standard -- $specs
    else
        # shellcheck disable=SC2086
        find . \( -path ./.git -o -type d \( -path './build*' -o -path ./.cache \) \) -prune -o \
            -type f \( $tests \) -print | sed 's|^\./||'
    fi
}

# A tracked file deleted from the work tree is no longer there to check.
list "$@" | while IFS= read -r file; do [ ! -f "$file" ] || echo "$file"; done | LC_ALL=C sort -u
