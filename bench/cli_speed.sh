#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# kalvio-cli's work per expression on three batches (bench/cli_batches.py): the realistic batch
# and arithmetic alone in double mode, decimal arithmetic in decimal mode. For each it prints the
# instructions per expression counted by callgrind (the start-up, measured on an empty input, taken
# off) and how many times faster than `bc -l` kalvio-cli runs the same work (the best of several
# runs, processor time, which a shared machine disturbs less than wall time).
#
#   bench/cli_speed.sh [COUNT] [KALVIO_CLI]        (default 20000 lines, build/kalvio-cli)
# Installs valgrind and bc when they are missing.
set -euo pipefail
here=$(dirname "$0")
count=${1:-20000}
cli=${2:-"$here/../build/kalvio-cli"}
runs=${KALVIO_SPEED_RUNS:-5}
"$here/../scripts/install-deps.sh" valgrind bc python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

instructions() { # FILE OPTION...: instructions of one kalvio-cli run reading FILE
    local input=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$cli" "$@" <"$input" \
        2>&1 >/dev/null | sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

cpu_seconds() { # FILE COMMAND...: the least processor time of $runs runs of COMMAND < FILE
    local input=$1 best= t
    shift
    for _ in $(seq "$runs"); do
        t=$( { TIMEFORMAT='%U %S'; time "$@" <"$input" >/dev/null 2>&1; } 2>&1 |
            awk '{ print $1 + $2 }')
        best=$(awk -v a="$t" -v b="${best:-$t}" 'BEGIN { print (a < b ? a : b) }')
    done
    echo "$best"
}

: >"$work/empty"
printf '%-11s %-6s %8s %14s %10s %10s %9s\n' batch mode lines "instr/expr" "cli s" "bc s" "bc/cli"
for batch in realistic:double arithmetic:double decimal:bcd; do
    kind=${batch%%:*}
    mode=${batch#*:}
    options=(--angle rad)
    [ "$mode" = bcd ] && options+=(--bcd)
    python3 "$here/cli_batches.py" "$kind" "$count" "$work/$kind.txt" "$work/$kind.bc"
    lines=$(wc -l <"$work/$kind.txt")
    empty=$(instructions "$work/empty" "${options[@]}")
    full=$(instructions "$work/$kind.txt" "${options[@]}")
    cli_s=$(cpu_seconds "$work/$kind.txt" "$cli" "${options[@]}")
    bc_s=$(cpu_seconds "$work/$kind.bc" env BC_LINE_LENGTH=0 bc -lq)
    printf '%-11s %-6s %8d %14.0f %10.3f %10.3f %9.2f\n' "$kind" "$mode" "$lines" \
        "$(((full - empty) / lines))" "$cli_s" "$bc_s" "$(awk -v a="$bc_s" -v b="$cli_s" \
            'BEGIN { print (b > 0 ? a / b : 0) }')"
done
