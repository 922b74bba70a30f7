#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ file of the repository with its .clang-format, or with --check only reports
# the files that differ and fails (the test command runs the check before it builds anything).
#
#   scripts/format.sh [--check]
set -eu
cd "$(dirname "$0")/.."
mode=-i
if [ "${1:-}" = --check ]; then
    mode="--dry-run -Werror"
elif [ "$#" -gt 0 ]; then
    echo "usage: scripts/format.sh [--check]" >&2
    exit 2
fi
command -v clang-format >/dev/null || { echo "clang-format is missing: run scripts/install-deps.sh" >&2; exit 2; }

# Tracked files when this is a git checkout, else whatever lies in the source folders.
list_sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z -- '*.cpp' '*.h'
    else
        find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0
    fi
}
# shellcheck disable=SC2086
if ! list_sources | xargs -0 -r clang-format $mode; then
    echo "Misformatted C++ files: run scripts/format.sh" >&2
    exit 1
fi
