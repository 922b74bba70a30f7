#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times `kalvio-cli 1+1` from process start to exit side by side with `bc -l` computing the same,
# and fails when a kalvio-cli is not faster than bc. Several programs may be named, e.g. a static
# and a dynamic build, to compare them in one run under the same machine load.
#
#   bench/cli_startup.sh [KALVIO_CLI ...]       default: build/kalvio-cli
# Needs hyperfine and bc (scripts/install-deps.sh hyperfine bc installs them).
set -euo pipefail
here=$(dirname "$0")
[ "$#" -gt 0 ] || set -- "$here/../build/kalvio-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '1+1\nquit\n' >"$work/one.bc"
commands=("bc -lq $work/one.bc")
for cli in "$@"; do
    [ "$("$cli" 1+1)" = 2 ] || { echo "$cli does not answer 1+1 with 2" >&2; exit 2; }
    echo "$cli: $(file -b "$cli" | grep -Eo "pie executable|LSB executable|(static|dynamic)ally linked" | paste -sd " ")"
    commands+=("$cli 1+1")
done
# No shell in between (-N): the figures are the programs' own start and exit. The median and the
# CPU time are compared, which a shared machine disturbs less than the mean.
hyperfine -N --style none --warmup 50 --runs 1000 --export-json "$work/times.json" \
    "${commands[@]}" >/dev/null 2>&1
python3 - "$work/times.json" <<'PYTHON'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
cpu = lambda r: (r["user"] + r["system"]) * 1e3
for r in results:
    print(f"{r['command'].split()[0]}: median {r['median'] * 1e3:.2f} ms, mean "
          f"{r['mean'] * 1e3:.2f} ms ± {r['stddev'] * 1e3:.2f}, CPU {cpu(r):.2f} ms")
bc, *clis = results
slower = [r["command"] for r in clis if r["median"] >= bc["median"]]
for command in slower:
    print(f"not faster than bc -l: {command}")
sys.exit(1 if slower else 0)
PYTHON
