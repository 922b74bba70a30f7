#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes test_inputs.txt: every u"..." literal of the engine and calculator tests, once each,
in the order met, without control characters. The golden record evaluates each of them."""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
LITERAL = re.compile(r'u"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0", "r": "\r"}


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] != "\\":
            out.append(text[i])
            i += 1
        elif text[i + 1] == "u":
            out.append(chr(int(text[i + 2:i + 6], 16)))
            i += 6
        elif text[i + 1] == "x":
            digits = re.match(r"[0-9a-fA-F]+", text[i + 2:]).group(0)
            out.append(chr(int(digits, 16)))
            i += 2 + len(digits)
        else:
            out.append(ESCAPES.get(text[i + 1], text[i + 1]))
            i += 2
    return "".join(out)


def main():
    seen, lines = set(), []
    for folder in ("engine", "calculator"):
        for path in sorted((ROOT / "tests" / folder).glob("*.cpp")):
            for literal in LITERAL.findall(path.read_text(encoding="utf-8")):
                text = unescape(literal)
                if (text and text not in seen and len(text) <= 1024
                        and all(ord(c) >= 0x20 and not 0xD800 <= ord(c) <= 0xDFFF for c in text)):
                    seen.add(text)
                    lines.append(text)
    (ROOT / "tests" / "golden" / "test_inputs.txt").write_text(
        "".join(line + "\n" for line in lines), encoding="utf-8")


if __name__ == "__main__":
    main()
