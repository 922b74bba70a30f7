#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Includes inside the window point one way: the window (ui/main) over the keypads, dialogs and
# panels, all of them over the widget kit (ui/kit). Lists every include that points back up.
# Usage: include_direction_test.sh PATH_TO_SRC_UI
set -u
cd "$1" || exit 2
failed=0
# A folder, then the folders its units must not include.
check() {
    folder=$1
    shift
    for above in "$@"; do
        if grep -n -E "#include \"(ui/$above/|\.\./$above/)" "$folder"/*.h "$folder"/*.cpp; then
            echo "FAIL: ui/$folder includes ui/$above" >&2
            failed=1
        fi
    done
}
check kit main keypads dialogs panels
check keypads main
check dialogs main
check panels main
exit $failed
