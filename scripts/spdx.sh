#!/bin/sh
# Puts the licence line "SPDX-License-Identifier: GPL-3.0-or-later" at the top of every source
# file that lacks it (after a "#!" line), or with --check lists the files that lack it and fails;
# --list prints the files it looks at. Source files: C++ (.cpp .h .inc), CMake, shell and Python
# scripts, man page templates.
#
#   scripts/spdx.sh [--check|--list]
set -eu
cd "$(dirname "$0")/.."
licence="SPDX-License-Identifier: GPL-3.0-or-later"

list_sources() {
    scripts/list-sources.sh '*.cpp' '*.h' '*.inc' '*.cmake' CMakeLists.txt '*.sh' '*.py' '*.1.in' \
        .ci/run
}

check=false
case ${1:-}@$# in
@0) ;;
--check@1) check=true ;;
--list@1) list_sources; exit 0 ;;
*) echo "usage: scripts/spdx.sh [--check|--list]" >&2; exit 2 ;;
esac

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
