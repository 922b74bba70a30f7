#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ file of the repository with its .clang-format, or with --check only reports
# the files that differ and fails (the test command runs the check before it builds anything);
# --list prints the files it looks at.
#
#   scripts/format.sh [--check|--list]
set -eu
cd "$(dirname "$0")/.."
list_sources() {
    scripts/list-sources.sh '*.cpp' '*.h'
}

mode=-i
case ${1:-}@$# in
@0) ;;
--check@1) mode="--dry-run -Werror" ;;
--list@1) list_sources; exit 0 ;;
*) echo "usage: scripts/format.sh [--check|--list]" >&2; exit 2 ;;
esac
command -v clang-format >/dev/null || { echo "clang-format is missing: run scripts/install-deps.sh" >&2; exit 2; }

# shellcheck disable=SC2086
if ! list_sources | xargs -r clang-format $mode; then
    echo "Misformatted C++ files: run scripts/format.sh" >&2
    exit 1
fi
