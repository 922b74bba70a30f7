#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Costs that could grow with what the user has stored, at 1,000 / 10,000 / 100,000 stored
variables and history entries (and a tenth as many saved expressions), after a build:

- start-up and exit of kalvio-cli on a settings file holding the entries (read and write), in
  processor time, and its peak memory;
- the time per line of new assignments, assignments to stored variables, plain expressions and
  expressions reading a variable, in the calculator kalvio-cli drives, after reading that file
  (stored_lines_bench, Google Benchmark);
- one run defining 20,000 and one defining 200,000 new variables from nothing (the ratio should
  stay near 10, linear);
- the heap each stored variable and history entry takes (stored_memory_probe);
- with --window, the window's figures (build/bench/ui/stored_entries_bench, Google Benchmark).

Usage: bench/stored/run.py [--sizes 1000,10000,100000] [--scaling 20000,200000]
                           [--timeout 600] [--window]
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import tempfile
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUILD = ROOT / "build"
CLI = BUILD / "kalvio-cli"


def run(args, text, timeout):
    """Processor seconds, wall seconds and peak resident MiB of one child run, or None."""
    with tempfile.TemporaryFile() as lines_file:
        lines_file.write(text.encode())
        lines_file.seek(0)
        start = time.monotonic()
        child = subprocess.Popen(args, stdin=lines_file, stdout=subprocess.DEVNULL)
        timer = threading.Timer(timeout, child.kill)
        timer.start()
        _, status, usage = os.wait4(child.pid, 0)
        timer.cancel()
        child.returncode = status
    wall = time.monotonic() - start
    if wall >= timeout:
        return None
    if status != 0:
        raise SystemExit(f"{args[0]} failed ({status})")
    return usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss / 1024


def cli_run(settings, work, text, timeout):
    """kalvio-cli on a fresh copy of `settings` (or none), typed `text`."""
    args = [str(CLI)]
    if settings is not None:
        copy = work / "run.ini"
        shutil.copyfile(settings, copy)
        args += ["--settings", str(copy)]
    return run(args, text, timeout)


def new_variables(count):
    return "".join(f"W{i}={i}\n" for i in range(count))


def start_table(sizes, timeout, work):
    print("kalvio-cli on a settings file with N variables, N history entries and N/10 saved"
          " expressions, no input (median of 3):")
    print(f"{'N':>8} {'start+exit ms':>14} {'peak MiB':>9}")
    for size in sizes:
        settings = work / f"stored{size}.ini"
        subprocess.run([str(BUILD / "bench/stored/stored_settings"), str(settings), str(size),
                        str(size), str(size // 10)], check=True)
        runs = sorted(cli_run(settings, work, "", timeout) for _ in range(3))
        print(f"{size:>8} {runs[1][0] * 1000:>14.0f} {runs[1][2]:>9.1f}", flush=True)


def scaling(counts, timeout, work, repeats=7):
    print(f"kalvio-cli, new variables defined in one run without a settings file (median of"
          f" {repeats}, runs interleaved):")
    runs = {count: [] for count in counts}
    for _ in range(repeats):
        for count in counts:
            runs[count].append(cli_run(None, work, new_variables(count), timeout))
    results = {}
    for count in counts:
        result = None if None in runs[count] else sorted(runs[count])[repeats // 2]
        results[count] = result
        shown = f"{result[0]:.3f} s processor, {result[1]:.2f} s wall" if result else "timeout"
        print(f"{count:>8} new variables: {shown}", flush=True)
    first, last = counts[0], counts[-1]
    if results[first] and results[last]:
        print(f"ratio {last}/{first}: {results[last][0] / results[first][0]:.1f}"
              f" (linear {last / first:.0f}, limit {1.2 * last / first:.0f})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sizes", default="1000,10000,100000")
    parser.add_argument("--scaling", default="20000,200000")
    parser.add_argument("--timeout", type=float, default=600)
    parser.add_argument("--window", action="store_true")
    options = parser.parse_args()
    sizes = [int(size) for size in options.sizes.split(",")]
    with tempfile.TemporaryDirectory() as folder:
        work = pathlib.Path(folder)
        start_table([0] + sizes, options.timeout, work)
        if options.scaling:
            scaling([int(c) for c in options.scaling.split(",")], options.timeout, work)
    print("Each kind of line, timed alone in the calculator kalvio-cli drives (after start-up):",
          flush=True)
    subprocess.run([str(BUILD / "bench/stored/stored_lines_bench"), "--benchmark_repetitions=3",
                    "--benchmark_report_aggregates_only=true"], check=True)
    subprocess.run([str(BUILD / "bench/stored/stored_memory_probe"), str(max(sizes))], check=True)
    if options.window:
        subprocess.run([str(BUILD / "bench/ui/stored_entries_bench")], check=True)


if __name__ == "__main__":
    main()
