#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion offers the options and the values of kalvio-cli, and every option that
# --help lists is offered by the completion and described by the man page.
# Usage: completion_test.sh PATH_TO_KALVIO_CLI COMPLETION_FILE MAN_PAGE_SOURCE
set -u
cli=$1
completion=$2
man_page=$3
failed=0
# shellcheck source=/dev/null
source "$completion"

# The completions bash would offer for the last of the words.
completions() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _kalvio_cli
    echo "${COMPREPLY[*]}"
}

expect() {
    local expected=$1
    shift
    local actual
    actual=$(completions "$@")
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: completing '$*' gave '$actual', expected '$expected'" >&2
        failed=1
    fi
}

expect "--angle" kalvio-cli --an
expect "--bcd --bcd-digits" kalvio-cli 1+2 --bc
expect "deg rad grad" kalvio-cli --angle ""
expect "rad" kalvio-cli --angle r
expect "deg rad grad" kalvio-cli --angle =
expect "grad" kalvio-cli --angle = g
expect "2 3 4 5 6 7 8 9 10 11 12 13 14 15" kalvio-cli --digits ""
expect "30" kalvio-cli --bcd-digits 30
expect "" kalvio-cli -- --an
expect "" kalvio-cli 1+
[ "$(complete -p kalvio-cli)" = "complete -F _kalvio_cli kalvio-cli" ] ||
    { echo "FAIL: the completion is not registered for kalvio-cli" >&2; failed=1; }

options=$("$cli" --help | grep -o -- '--[a-z-]*' | sort -u)
[ -n "$options" ] || { echo "FAIL: no options in --help" >&2; exit 1; }
# The man page writes a minus as "\-".
man_text=$(sed 's/\\-/-/g' "$man_page")
for option in $options; do
    case " $(completions kalvio-cli "$option") " in
    *" $option "*) ;;
    *) echo "FAIL: the completion does not offer $option" >&2; failed=1 ;;
    esac
    # A font macro line of the option list, e.g. ".BI --angle " UNIT"" or ".BR -h ", " --help".
    if ! grep -Eq -e "^\.[A-Z]+ (.*[^a-z-])?$option([^a-z-]|\$)" <<<"$man_text"; then
        echo "FAIL: the man page does not describe $option" >&2
        failed=1
    fi
done
exit $failed
