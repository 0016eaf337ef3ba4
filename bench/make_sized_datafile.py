#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a data file of a given size or line count for the benchmarks, in one
of the line forms the reader and Figure 2 are measured over:

    econf        the lines of the shipped data/econf.db (two quoted fields,
                 CR LF) repeated in order, so the reader meets exactly the text
                 it meets in use
    pairs        a,b lines, the shortest pair with a field on each side
    empty-pairs  lines of a comma alone: two empty fields
    long-line    one line, a, and then x up to the size

Lines end in CR LF. A file is cut at the last whole line that fits the size."""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SHIPPED = os.path.join(HERE, "..", "data", "econf.db")
FORMS = ("econf", "pairs", "empty-pairs", "long-line")
BLOCK = 1 << 20


def template_lines(path):
    with open(path, "rb") as file:
        lines = [line for line in file.read().split(b"\r\n") if line]
    if not lines:
        sys.exit(f"make_sized_datafile: {path} holds no lines")
    for line in lines:
        if not (line.startswith(b'"') and line.endswith(b'"') and line.count(b'"') == 4):
            sys.exit(f"make_sized_datafile: {path}: a line not of two quoted fields: {line!r}")
    return [line + b"\r\n" for line in lines]


def form_lines(form, template):
    if form == "econf":
        return template_lines(template)
    return [{"pairs": b"a,b\r\n", "empty-pairs": b",\r\n"}[form]]


def write_lines(out, lines, megabytes=None, count=None):
    """The lines in turn until the size or the count is reached; returns the
    bytes and lines written."""
    limit = int(megabytes * 1_000_000) if megabytes is not None else None
    written = total = 0
    with open(out, "wb") as file:
        if len(lines) == 1:
            # One line over and over: written a block at a time.
            line = lines[0]
            fits = count if count is not None else limit // len(line)
            per_block = max(1, BLOCK // len(line))
            while total < fits:
                n = min(per_block, fits - total)
                file.write(line * n)
                total += n
            return total * len(line), total
        while True:
            line = lines[total % len(lines)]
            if count is not None and total == count:
                break
            if limit is not None and written + len(line) > limit:
                break
            file.write(line)
            written += len(line)
            total += 1
    return written, total


def write_long_line(out, megabytes):
    """a, followed by x to the size, with no line end."""
    size = int(megabytes * 1_000_000)
    with open(out, "wb") as file:
        file.write(b"a,")
        left = size - 2
        while left > 0:
            n = min(BLOCK, left)
            file.write(b"x" * n)
            left -= n
    return max(size, 2), 1


def write(out, form="econf", megabytes=None, count=None, template=SHIPPED):
    if form == "long-line":
        if megabytes is None:
            sys.exit("make_sized_datafile: a long line is made to a size (--megabytes)")
        return write_long_line(out, megabytes)
    return write_lines(out, form_lines(form, template), megabytes, count)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True)
    size = parser.add_mutually_exclusive_group(required=True)
    size.add_argument("--megabytes", type=float, help="largest size, in units of 10^6 bytes")
    size.add_argument("--lines", type=int)
    parser.add_argument("--form", choices=FORMS, default="econf")
    parser.add_argument("--template", default=SHIPPED,
                        help="the file whose lines the econf form repeats")
    arguments = parser.parse_args()
    written, total = write(arguments.out, arguments.form, arguments.megabytes, arguments.lines,
                           arguments.template)
    print(f"{arguments.out}: {written} bytes, {total} lines")


if __name__ == "__main__":
    main()
