#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of kalvio-cli on one very long input line (50 MB of digits by default), which it
# must answer with "Syntax error" in bounded memory: the target is a peak below 64 MB.
# Usage: bench/cli_memory.sh [path to kalvio-cli] [line length in MB]
# Installs GNU time when it is missing; without a path, builds kalvio-cli with the default preset.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh time
cli=${1:-}
if [ -z "$cli" ]; then
    cmake --preset default >/dev/null
    cmake --build --preset default -j "$(nproc)" --target kalvio-cli >/dev/null
    cli=build/kalvio-cli
fi
megabytes=${2:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The long line, then one ordinary line that must still be answered.
python3 - "$work/input" "$megabytes" <<'PYTHON'
import sys
with open(sys.argv[1], "wb") as file:
    for _ in range(int(sys.argv[2])):
        file.write(b"1" * 1_000_000)
    file.write(b"\n2+3\n")
PYTHON

/usr/bin/time -f %M -o "$work/peak" "$cli" < "$work/input" > "$work/answers"
if [ "$(cat "$work/answers")" != "$(printf 'Syntax error\n5')" ]; then
    echo "unexpected answers:" >&2
    head -c 200 "$work/answers" >&2
    exit 1
fi
peak_kib=$(cat "$work/peak")
echo "kalvio-cli, one $megabytes MB line: peak resident memory $((peak_kib / 1024)) MB" \
     "($peak_kib KiB; target below 64 MB)"
[ "$peak_kib" -lt $((64 * 1024)) ]
