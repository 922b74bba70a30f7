#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the format and licence checks look at the same files in a tree without git (a
# release tarball) as in this checkout: copies the files git knows, without .git, to a temporary
# folder, compares the files each check lists there and here, and runs the licence check there.
# Where this is no git checkout (a tarball) there is nothing to compare with, and it says so.
set -eu
cd "$(dirname "$0")/.."
if ! command -v git >/dev/null || [ "$(git rev-parse --show-toplevel 2>/dev/null)" != "$(pwd -P)" ]; then
    echo "Not a git checkout: the comparison with a tree without git is skipped."
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/tree
mkdir "$copy"
# A tracked file deleted from the work tree is left out, as the checks leave it out.
git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$copy"
for check in format spdx; do
    scripts/$check.sh --list >"$work/$check.here"
    "$copy/scripts/$check.sh" --list >"$work/$check.there"
    if ! diff -u "$work/$check.here" "$work/$check.there" >&2; then
        echo "scripts/$check.sh looks at other files without git (+) than in this checkout (-)" >&2
        exit 1
    fi
done
"$copy/scripts/spdx.sh" --check
echo "Without git the format and licence checks look at the same files, and the licence check passes."
