#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every option that a program's --help lists is described in its man page.
# Usage: man_page_options_test.sh PROGRAM MAN_PAGE
set -eu
program=$1
page=$2
text=$(mktemp)
trap 'rm -f "$text"' EXIT
# Plain text of the page, with "-" for groff's \-.
LC_ALL=C.UTF-8 groff -man -Tascii -P-cbou "$page" >"$text" 2>/dev/null
options=$("$program" --help | grep -Eo '(^|[ ,])--?[A-Za-z?][A-Za-z-]*' | sed 's/^[ ,]*//' | sort -u)
[ -n "$options" ] || { echo "FAIL: $program --help lists no option" >&2; exit 1; }
missing=0
for option in $options; do
    if ! grep -Eq -- "(^|[^A-Za-z-])$option([^A-Za-z-]|\$)" "$text"; then
        echo "FAIL: $option of $program --help is not in $page" >&2
        missing=1
    fi
done
[ "$missing" -eq 0 ] && echo "man page describes: $(echo $options)"
exit "$missing"
