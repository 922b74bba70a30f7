#!/bin/sh
# Puts the licence line "SPDX-License-Identifier: GPL-3.0-or-later" at the top of every source
# file that lacks it (after a "#!" line), or with --check lists the files that lack it and fails.
# Source files: C++ (.cpp .h .inc), CMake, shell and Python scripts, man page templates.
#
#   scripts/spdx.sh [--check]
set -eu
cd "$(dirname "$0")/.."
licence="SPDX-License-Identifier: GPL-3.0-or-later"
check=false
if [ "${1:-}" = --check ]; then
    check=true
elif [ "$#" -gt 0 ]; then
    echo "usage: scripts/spdx.sh [--check]" >&2
    exit 2
fi

list_sources() {
    patterns="*.cpp *.h *.inc *.cmake CMakeLists.txt *.sh *.py *.1.in"
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        # shellcheck disable=SC2086
        { git ls-files -- $patterns ".ci/run"; git ls-files --others --exclude-standard -- $patterns; } |
            sort -u
    else
        find . -path ./build\* -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \
            -o -name '*.cmake' -o -name CMakeLists.txt -o -name '*.sh' -o -name '*.py' \
            -o -name '*.1.in' -o -path ./.ci/run \) -print | sed 's|^\./||'
    fi
}

comment_for() {
    case $1 in
    *.cpp | *.h | *.inc) echo "// $licence" ;;
    *.1.in) echo ".\\\" $licence" ;;
    *) echo "# $licence" ;;
    esac
}

missing=0
for file in $(list_sources); do
    [ -f "$file" ] || continue
    # The line counts within the first three lines (a "#!" line may come first).
    head -n 3 "$file" | grep -q "$licence" && continue
    if $check; then
        echo "no licence line: $file" >&2
        missing=$((missing + 1))
        continue
    fi
    line=$(comment_for "$file")
    temporary="$file.spdx.$$"
    if head -n 1 "$file" | grep -q '^#!'; then
        { head -n 1 "$file"; echo "$line"; tail -n +2 "$file"; } >"$temporary"
    else
        case $file in
        *.cpp | *.h) { echo "$line"; echo; cat "$file"; } >"$temporary" ;;
        *) { echo "$line"; cat "$file"; } >"$temporary" ;;
        esac
    fi
    # Keep the file's mode (scripts stay executable).
    chmod "$(stat -c %a "$file")" "$temporary"
    mv "$temporary" "$file"
    echo "added: $file"
done
if [ "$missing" -gt 0 ]; then
    echo "$missing files lack the licence line: run scripts/spdx.sh" >&2
    exit 1
fi
