#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Time and peak memory of writing and then reading a settings file with N history entries
# (default 100,000), each step in a process of its own. Per entry: the step's peak resident
# memory divided by N, and the same beyond the expression texts (two bytes a UTF-16 unit). The
# processor time is the steadier figure on a busy machine. "held" is what the entries take once
# the file has been read and let go.
# Usage, after a build: bench/history/run.sh [N]
set -eu
cd "$(dirname "$0")/../.."
count=${1:-100000}
probe=build/bench/history/history_file_probe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

report() {
    awk '{ peak = $11 * 1024; text = $5 * 2; held = $15 * 1024
           printf "%-5s %8d entries %6.2f s (processor %6.2f s)  peak %7.1f MiB  %5.0f bytes/entry, %5.0f beyond the text\n",
                  $1, $3, $7, $13, peak / 1048576, peak / $3, (peak - text) / $3
           if ($1 == "read")
               printf "held  %8d entries of %d bytes: %5.0f bytes/entry once read, %5.0f beyond the text\n",
                      $3, $17, held / $3, (held - text) / $3 }'
}
"$probe" write "$work/Kalvio.ini" "$count" | report
printf 'file  %.1f MB\n' "$(stat -c %s "$work/Kalvio.ini" | awk '{ print $1 / 1e6 }')"
"$probe" read "$work/Kalvio.ini" | report
