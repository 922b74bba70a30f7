#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions that kalvio-cli spends on a fixed batch (the typical expressions of
# engine_batch.txt, N times over, in double and in decimal mode), counted by callgrind: the whole
# run and the part inside the double and the decimal evaluators. Deterministic, unlike timings on
# a shared machine.
#
#   bench/engine_callgrind.sh [N]      (default 200; needs build/kalvio-cli and valgrind)
set -eu
cd "$(dirname "$0")/.."
n=${1:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    echo 'RATE=0.05'
    echo 'PRINCIPAL=250000'
    i=0
    while [ "$i" -lt "$n" ]; do
        cat bench/engine_batch.txt
        i=$((i + 1))
    done
} >"$work/batch"
for mode in double bcd; do
    option=
    [ "$mode" = bcd ] && option=--bcd
    # shellcheck disable=SC2086
    valgrind --tool=callgrind --callgrind-out-file="$work/$mode.out" build/kalvio-cli $option \
        <"$work/batch" >/dev/null 2>"$work/$mode.log"
    total=$(sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/$mode.log")
    engine=$(callgrind_annotate --inclusive=yes "$work/$mode.out" 2>/dev/null |
        grep -E 'kalvio::T(Bcd)?(Calculator)?Expression(Grammar<[^>]*>)?::Calc\(' |
        awk '{ gsub(",", "", $1); if ($1 > best) best = $1 } END { print best + 0 }')
    echo "$mode: $total instructions in all, $engine in the evaluator's Calc"
done
