#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the batches of bench/cli_speed.sh, each twice: as typed into kalvio-cli and as bc -l
reads the same work (radians, the same numbers, the same number of lines to answer).

    bench/cli_batches.py KIND COUNT KALVIO_FILE BC_FILE

KIND is realistic (decimals, parentheses, powers, functions, DIV/MOD, variables, ANS
continuations, some full-width lines), arithmetic (+ - * / and parentheses on small literals) or
decimal (amounts with two to four decimals, for the decimal mode). The seed is fixed: the same
arguments always give the same files.
"""
import random
import sys

# bc has no integer division, remainder, tangent or common logarithm built in.
BC_PRELUDE = """scale=20
define d(a,b){auto s,r;s=scale;scale=0;r=a/b;scale=s;return r}
define m(a,b){return a-b*d(a,b)}
define t(x){return s(x)/c(x)}
define g(x){return l(x)/l(10)}
"""

FULL_WIDTH = {chr(c): chr(c + 0xFEE0) for c in range(0x21, 0x7F)}


def number(rng, places=3):
    whole = rng.randint(1, 999)
    digits = rng.randint(0, places)
    return str(whole) if digits == 0 else f"{whole}.{rng.randint(0, 10**digits - 1):0{digits}d}"


def term(rng, depth):
    """An arithmetic term, written alike in both syntaxes."""
    choice = rng.random()
    if depth == 0 or choice < 0.35:
        return number(rng)
    if choice < 0.45:
        return f"({term(rng, depth - 1)})^2"
    if choice < 0.6:
        return f"({term(rng, depth - 1)}/{number(rng)})"
    operator = "+" if choice < 0.8 else "-" if choice < 0.9 else "*"
    return f"({term(rng, depth - 1)}{operator}{term(rng, depth - 1)})"


def arithmetic(rng):
    line = f"{term(rng, 3)}+{term(rng, 2)}-{number(rng)}"
    return line, line


def decimal(rng):
    def amount():
        return f"{rng.randint(1, 99999)}.{rng.randint(0, 99):02d}"

    def rate():
        return f"0.{rng.randint(1, 9999):04d}"

    forms = [
        lambda: f"{amount()}*(1+{rate()})-{amount()}",
        lambda: f"({amount()}+{amount()}+{amount()})/{rng.randint(2, 12)}",
        lambda: f"{amount()}*{rate()}+{amount()}*{rate()}",
        lambda: f"({amount()}-{amount()})*{rng.randint(2, 36)}+{amount()}",
    ]
    line = rng.choice(forms)()
    return line, line


VARIABLES = ["rate", "base", "k"]


def realistic(rng):
    a, b, c = number(rng), number(rng, 2), rng.randint(2, 9)
    i, j = rng.randint(10, 9999), rng.randint(2, 97)
    x = f"{rng.randint(0, 3)}.{rng.randint(0, 99):02d}"
    v = rng.choice(VARIABLES)
    forms = [
        (f"{a}*({b}-{c})/{j}+{i}", f"{a}*({b}-{c})/{j}+{i}"),
        (f"({a}+{b})^{c}/{i}", f"({a}+{b})^{c}/{i}"),
        (f"sin({x})+cos({x})*{b}", f"s({x})+c({x})*{b}"),
        (f"tan({x})-{a}", f"t({x})-{a}"),
        (f"log({i})+ln({b})", f"g({i})+l({b})"),
        (f"sqrt({i})*{c}-exp({x})", f"sqrt({i})*{c}-e({x})"),
        (f"{i} DIV {j}+{i} MOD {j}", f"d({i},{j})+m({i},{j})"),
        (f"{v}*{a}+{b}", f"{v}*{a}+{b}"),
        (f"*{c}", f"last*{c}"),
        (f"+{a}", f"last+{a}"),
        (f"{v} = {b}", f"{v} = {b}"),
    ]
    typed, bc = rng.choice(forms)
    if rng.random() < 0.05 and "=" not in typed:
        typed = "".join(FULL_WIDTH.get(ch, ch) for ch in typed)
    return typed, bc


def main():
    kind, count, kalvio_path, bc_path = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    make = {"realistic": realistic, "arithmetic": arithmetic, "decimal": decimal}[kind]
    rng = random.Random(20261213)
    with open(kalvio_path, "w", encoding="utf-8") as kalvio, open(bc_path, "w") as bc:
        bc.write(BC_PRELUDE)
        if kind == "realistic":
            for name in VARIABLES:
                kalvio.write(f"{name} = 1.5\n")
                bc.write(f"{name} = 1.5\n")
        for _ in range(count):
            typed, read = make(rng)
            kalvio.write(typed + "\n")
            bc.write(read + "\n")


if __name__ == "__main__":
    main()
