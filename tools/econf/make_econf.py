#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes data/econf.db, the free-atom listing's data file, from elements.tsv.

    make_econf.py                  write data/econf.db beside this repository's tools/
    make_econf.py --output FILE    write FILE instead
    make_econf.py --check FILE     regenerate into a temporary file and compare bytes with FILE

Every list line holds the element's name, symbol, atomic number, mass, covalent
radius and configuration, each padded with blanks to start at its column. A
file line is two quoted fields, the padded line cut at SPLIT_COLUMN, so that
the commas of the masses stay inside quotes. Standard library only.
"""

import argparse
import filecmp
import pathlib
import re
import sys
import tempfile

# Character column (8 px in the list's fixed-pitch font) where each field
# starts, counted from the list's first character; measured against the
# headings of the listing window. Adjust here, then regenerate.
COLUMNS = (
    ("name", 0),
    ("symbol", 14),
    ("number", 20),
    ("mass", 29),
    ("radius", 41),
    ("configuration", 52),
)
SPLIT_COLUMN = 29
MAX_LINE_LENGTH = 79

HEADER = ["number", "symbol", "name", "mass", "radius_pm", "configuration"]
ELEMENT_COUNT = 111
HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_TABLE = HERE / "elements.tsv"
DEFAULT_OUTPUT = HERE.parent.parent / "data" / "econf.db"

NOBLE_GAS_CORES = {"He": 2, "Ne": 10, "Ar": 18, "Kr": 36, "Xe": 54, "Rn": 86}
CORE_SUBSHELLS = {
    "He": ["1s"],
    "Ne": ["1s", "2s", "2p"],
    "Ar": ["1s", "2s", "2p", "3s", "3p"],
    "Kr": ["1s", "2s", "2p", "3s", "3p", "3d", "4s", "4p"],
    "Xe": ["1s", "2s", "2p", "3s", "3p", "3d", "4s", "4p", "4d", "5s", "5p"],
    "Rn": ["1s", "2s", "2p", "3s", "3p", "3d", "4s", "4p", "4d", "5s", "5p",
           "4f", "5d", "6s", "6p"],
}
L_OF = {"s": 0, "p": 1, "d": 2, "f": 3}


class TableError(Exception):
    pass


def check_configuration(number, text):
    """Rejects a configuration whose electrons do not add up to the atomic number,
    that overfills a subshell, repeats one, or breaks the n-then-l order."""
    match = re.fullmatch(r"(?:\[(\w+)\] )?(\d[spdf]\d+(?: \d[spdf]\d+)*)", text)
    if not match:
        raise TableError(f"element {number}: configuration {text!r} is not in noble-gas shorthand")
    core, subshells = match.group(1), match.group(2).split(" ")
    expected_core = max((gas for gas, count in NOBLE_GAS_CORES.items() if count < number),
                        key=NOBLE_GAS_CORES.get, default=None)
    if core != expected_core:
        raise TableError(f"element {number}: core [{core}] should be [{expected_core}]")
    electrons = NOBLE_GAS_CORES.get(core, 0)
    seen = list(CORE_SUBSHELLS.get(core, []))
    last = None
    for subshell in subshells:
        n, l, count = int(subshell[0]), subshell[1], int(subshell[2:])
        name = subshell[:2]
        if name in seen:
            raise TableError(f"element {number}: subshell {name} appears twice")
        if not 1 <= count <= 4 * L_OF[l] + 2 or L_OF[l] >= n:
            raise TableError(f"element {number}: subshell {subshell} is impossible")
        if last is not None and (n, L_OF[l]) < last:
            raise TableError(f"element {number}: {name} is out of n-then-l order")
        last = (n, L_OF[l])
        seen.append(name)
        electrons += count
    if electrons != number:
        raise TableError(f"element {number}: configuration {text!r} holds {electrons} electrons")


def read_table(path):
    lines = pathlib.Path(path).read_text(encoding="ascii").splitlines()
    if not lines or lines[0].split("\t") != HEADER:
        raise TableError(f"{path}: the first line must be the header {' '.join(HEADER)}")
    rows = []
    for line_number, line in enumerate(lines[1:], start=2):
        fields = line.split("\t")
        if len(fields) != len(HEADER):
            raise TableError(f"{path}:{line_number}: {len(fields)} fields, not {len(HEADER)}")
        row = dict(zip(HEADER, fields))
        number = int(row["number"])
        if number != len(rows) + 1:
            raise TableError(f"{path}:{line_number}: element {number} out of order")
        if not re.fullmatch(r"[A-Z][a-z]?|--", row["symbol"]):
            raise TableError(f"{path}:{line_number}: bad symbol {row['symbol']!r}")
        if not re.fullmatch(r"[A-Z][a-z]+(-[A-Z][a-z]+)?", row["name"]):
            raise TableError(f"{path}:{line_number}: bad name {row['name']!r}")
        if not re.fullmatch(r"\d+(,\d+)?", row["mass"]):
            raise TableError(f"{path}:{line_number}: bad mass {row['mass']!r}")
        if not re.fullmatch(r"\d+|-", row["radius_pm"]):
            raise TableError(f"{path}:{line_number}: bad radius {row['radius_pm']!r}")
        check_configuration(number, row["configuration"])
        rows.append(row)
    if len(rows) != ELEMENT_COUNT:
        raise TableError(f"{path}: {len(rows)} elements, not {ELEMENT_COUNT}")
    return rows


def padded_line(row):
    values = {
        "name": row["name"],
        "symbol": row["symbol"],
        "number": row["number"],
        "mass": row["mass"],
        "radius": row["radius_pm"],
        "configuration": row["configuration"],
    }
    line = ""
    for field, column in COLUMNS:
        if len(line) >= column and line:
            raise TableError(f"element {row['number']}: {line.rstrip()!r} runs into the {field} column")
        line = line.ljust(column) + values[field]
    if len(line) > MAX_LINE_LENGTH:
        raise TableError(f"element {row['number']}: line is {len(line)} characters long")
    return line


def file_text(rows):
    file_lines = []
    for row in rows:
        line = padded_line(row).ljust(SPLIT_COLUMN)
        file_lines.append(f'"{line[:SPLIT_COLUMN]}","{line[SPLIT_COLUMN:]}"\r\n')
    return "".join(file_lines)


def write(rows, path):
    pathlib.Path(path).write_bytes(file_text(rows).encode("ascii"))


def check(rows, path, table):
    path = pathlib.Path(path)
    if not path.is_file():
        print(f"{path}: no such file", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as folder:
        fresh = pathlib.Path(folder) / "econf.db"
        write(rows, fresh)
        if filecmp.cmp(fresh, path, shallow=False):
            print(f"{path} matches {table}")
            return 0
        expected = fresh.read_bytes().split(b"\n")
    actual = path.read_bytes().split(b"\n")
    for index, (want, got) in enumerate(zip(expected, actual), start=1):
        if want != got:
            print(f"{path} differs from the generated file at line {index}:\n"
                  f"  expected {want!r}\n  found    {got!r}", file=sys.stderr)
            return 1
    print(f"{path} differs from the generated file in length: {len(actual)} lines,"
          f" expected {len(expected)}", file=sys.stderr)
    return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", default=DEFAULT_TABLE, help="source table (tab-separated)")
    action = parser.add_mutually_exclusive_group()
    action.add_argument("--output", default=DEFAULT_OUTPUT, help="file to write")
    action.add_argument("--check", metavar="FILE", help="compare FILE with a fresh generation")
    arguments = parser.parse_args()
    try:
        rows = read_table(arguments.table)
        if arguments.check:
            return check(rows, arguments.check, arguments.table)
        write(rows, arguments.output)
    except (TableError, UnicodeDecodeError, ValueError) as failure:
        print(f"make_econf: {failure}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
