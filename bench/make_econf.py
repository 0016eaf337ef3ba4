#!/usr/bin/python3
"""Writes a valid data file of a given size or line count for the benchmarks:
the lines of the shipped data/econf.db (two quoted fields, CR LF) repeated in
order, so the reader meets exactly the text it meets in use."""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SHIPPED = os.path.join(HERE, "..", "data", "econf.db")


def template_lines(path):
    with open(path, "rb") as file:
        lines = [line for line in file.read().split(b"\r\n") if line]
    if not lines:
        sys.exit(f"make_econf: {path} holds no lines")
    for line in lines:
        if not (line.startswith(b'"') and line.endswith(b'"') and line.count(b'"') == 4):
            sys.exit(f"make_econf: {path}: a line not of two quoted fields: {line!r}")
    return [line + b"\r\n" for line in lines]


def write(out, lines, megabytes=None, count=None):
    limit = int(megabytes * 1_000_000) if megabytes is not None else None
    written = total = 0
    with open(out, "wb") as file:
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


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    size = parser.add_mutually_exclusive_group(required=True)
    size.add_argument("--megabytes", type=float, help="largest size, in units of 10^6 bytes")
    size.add_argument("--lines", type=int)
    parser.add_argument("--template", default=SHIPPED)
    arguments = parser.parse_args()
    written, total = write(arguments.out, template_lines(arguments.template),
                           arguments.megabytes, arguments.lines)
    print(f"{arguments.out}: {written} bytes, {total} lines")


if __name__ == "__main__":
    main()
