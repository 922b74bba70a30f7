#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs two kalvio-cli builds on the same inputs and reports the first difference in what they
print, their exit status or the settings file they write. For work that must not change
behaviour (speed work, restructuring): build the reference from the commit before, then

    scripts/cli_differential.py REFERENCE_CLI NEW_CLI [SESSIONS]

Inputs: the speed batches (bench/cli_batches.py), the golden record's inputs, the adversarial
expressions, and SESSIONS random sessions (default 400, fixed seed) mixing literals in several
notations, functions, constants, variables and assignments, ANS continuations, typed commands,
CALC mode, full-width and kana-width text, spaces and mistakes. Each input runs under several
option sets, with and without a settings file.
"""
import os
import random
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

OPTION_SETS = [
    [],
    ["--bcd"],
    ["--angle", "deg", "--digits", "10"],
    ["--angle", "grad", "--bcd", "--bcd-digits", "30"],
    ["--keep-failed-text"],
    ["--bcd", "--keep-failed-text", "--digits", "2"],
]

ATOMS = [
    "0", "1", "2", "7", "10", "0.5", ".5", "5.", "123.456", "1E3", "1E-3", "2.5E+2", "1e5",
    "999999999999999", "0.1", "0.2", "3", "1000000", "12345678901234567890", "0.000001",
    "PI", "π", "E", "ANS", "PREANS", "M", "GT", "GTCOUNT", "MCOUNT", "X", "Y", "rate", "k",
    "x1", "HEX 1F", "BIN 101", "1/3", "2^0.5", "-0", "1E400", "1E-400", "0.1E",
]
FUNCS = ["SIN", "COS", "TAN", "ARCSIN", "ARCCOS", "ARCTAN", "SINH", "COSH", "TANH", "ARCSINH",
         "ARCTANH", "LOG", "LN", "LOGE", "SQRT", "EXP", "ABS", "INT", "FRAC", "CEIL", "FLOOR",
         "ROUNDOFF", "LOGXY", "sin", "√"]
OPS = ["+", "-", "*", "/", "^", " DIV ", " MOD ", "×", "÷", "%", "!", "²", "³", "√", "E",
       ",", "=", " ", "(", ")"]
COMMANDS = ["@RAD", "@DEG", "@GRAD", "@FIX2", "@FIX", "@SCI3", "@ENG-3", "@NORM", "@", "@DMS",
            "@HEX", "@BIN", "@,", "@M+", "@M-", "@MCL", "@HISCL", "@VARCL", "@CALC:Y=2*R+Q",
            "@CALC:R*3", "@XYZ"]
WIDE = {chr(c): chr(c + 0xFEE0) for c in range(0x21, 0x7F)}


def expression(rng, depth):
    choice = rng.random()
    if depth == 0 or choice < 0.3:
        return rng.choice(ATOMS)
    if choice < 0.45:
        return f"{rng.choice(FUNCS)}({expression(rng, depth - 1)})"
    if choice < 0.55:
        return f"({expression(rng, depth - 1)})"
    return expression(rng, depth - 1) + rng.choice(OPS) + expression(rng, depth - 1)


def session_line(rng):
    choice = rng.random()
    if choice < 0.08:
        return rng.choice(COMMANDS)
    if choice < 0.16:
        return f"{rng.choice(['rate', 'k', 'x1', 'X', 'M', 'PI'])} = {expression(rng, 2)}"
    if choice < 0.22:
        return rng.choice(OPS).strip() + expression(rng, 1)
    line = expression(rng, rng.randint(0, 4))
    mutation = rng.random()
    if mutation < 0.08:
        line = "".join(WIDE.get(ch, ch) for ch in line)
    elif mutation < 0.12:
        line = line.lower()
    elif mutation < 0.16 and line:
        cut = rng.randrange(len(line))
        line = line[:cut] + line[cut + 1:]
    elif mutation < 0.2:
        line = "  " + line.replace("(", " ( ") + "\t"
    return line


def random_sessions(count):
    rng = random.Random(20261214)
    sessions = []
    for _ in range(count):
        lines = [session_line(rng) for _ in range(rng.randint(1, 25))]
        sessions.append(("\n".join(lines) + "\n").encode("utf-8"))
    return sessions


def batch(kind, count):
    with tempfile.TemporaryDirectory() as work:
        typed, read = os.path.join(work, "k"), os.path.join(work, "b")
        subprocess.run([sys.executable, os.path.join(ROOT, "bench/cli_batches.py"), kind,
                        str(count), typed, read], check=True)
        with open(typed, "rb") as file:
            return file.read()


def lines_of(path):
    with open(os.path.join(ROOT, path), "rb") as file:
        return file.read()


def run(cli, options, text, settings_text):
    with tempfile.TemporaryDirectory() as work:
        extra = []
        settings = os.path.join(work, "settings.ini")
        if settings_text is not None:
            with open(settings, "w", encoding="utf-8") as file:
                file.write(settings_text)
            extra = ["--settings", settings]
        result = subprocess.run([cli, *options, *extra], input=text,
                                capture_output=True, timeout=120)
        saved = None
        if settings_text is not None and os.path.exists(settings):
            with open(settings, "rb") as file:
                saved = file.read()
        return result.returncode, result.stdout, result.stderr, saved


def first_difference(a, b):
    for number, (left, right) in enumerate(zip(a.splitlines(), b.splitlines()), 1):
        if left != right:
            return f"line {number}: {left!r} != {right!r}"
    return "different lengths"


def main():
    reference, candidate = sys.argv[1], sys.argv[2]
    sessions = int(sys.argv[3]) if len(sys.argv) > 3 else 400
    inputs = [("realistic", batch("realistic", 3000)), ("arithmetic", batch("arithmetic", 1000)),
              ("decimal", batch("decimal", 1000)),
              ("golden", lines_of("tests/golden/test_inputs.txt")),
              ("adversarial", lines_of("bench/adversarial/expressions.txt"))]
    inputs += [(f"session {n}", text) for n, text in enumerate(random_sessions(sessions))]
    failures = 0
    runs = 0
    for name, text in inputs:
        for options in OPTION_SETS:
            for settings_text in (None, "") if name.startswith("session") else (None,):
                runs += 1
                old = run(reference, options, text, settings_text)
                new = run(candidate, options, text, settings_text)
                if old == new:
                    continue
                failures += 1
                what = ("exit status" if old[0] != new[0] else
                        "output: " + first_difference(old[1].decode(errors="replace"), new[1].decode(errors="replace"))
                        if old[1] != new[1] else "errors" if old[2] != new[2] else
                        "settings file")
                print(f"DIFFERENT {name} {' '.join(options)}"
                      f"{' --settings' if settings_text is not None else ''}: {what}")
    print(f"{runs} runs, {failures} different")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
