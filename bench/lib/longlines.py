# SPDX-License-Identifier: GPL-3.0-or-later
"""Figure 2 over one long line and over many short ones: made, painted and
scrolled offscreen by bench_longline, each file in a process of its own."""

import os
import subprocess
import time

from stats import median

MIB = 1 << 20
LONG_LINE_MIB = (1, 10, 50)
SHORT_LINES = 2_000_000
# Files of the largest size the reader takes, of the shortest lines: empty
# pairs, and pairs of one letter each.
LARGEST_MIB = 256
MANY_LINES = {"`,\\n`": b",\n", "`a,b\\n`": b"a,b\n"}
SHOWN_GOAL_MS = 5000
MEMORY_GOAL_TIMES = 4
SHIPPED = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                       "data", "econf.db")
HEADING = "## Figure 2 over one long line and many short lines"

# The same measure taken before List1 became a list view over a light model,
# on the machine of 2026-12-22 (QListWidget; one run each).
BEFORE = {
    "one line, 1 MiB": (23.4, 3299.7, 4424.5, 114648),
    "one line, 10 MiB": (41.6, 11642.2, 19840.3, 742860),
    "one line, 50 MiB": (132.3, 42865.8, 74333.0, 1878416),
    f"{SHORT_LINES:,} lines of a,b": (1580.5, 123.9, 4.3, 483948),
}

# And before the list held its lines as the file holds them: QListView over
# a model of QString buffers, laid out row by row (2026-12-24, one run each,
# with the machine shared: load 8 on 15 cores). Made, painted, scrolled in
# ms; memory gained and peak resident in KiB.
BEFORE_LIST_VIEW = {
    "the shipped data/econf.db": (12.0, 15.5, 9.4, 9576, 30608),
    "one line, 50 MiB": (166.8, 33.6, 42.5, 210328, 232040),
    "100 MB of `a,b\\n`": (2269.4, 962.3, 5.0, 900380, 921952),
    f"{LARGEST_MIB} MiB of `,\\n`": (8113.3, 7919.4, 5.1, 3691108, 3712748),
    f"{LARGEST_MIB} MiB of `a,b\\n`": (6652.0, 2430.5, 4.9, 2119656, 2141320),
}


def make_files(folder):
    """An empty file, whose figure is what every other costs at least; one file
    of `a,` and a line of x per size; and one of many `a,b` lines."""
    empty = os.path.join(folder, "empty.db")
    open(empty, "wb").close()
    files = [("empty file", empty, None)]
    for mib in LONG_LINE_MIB:
        path = os.path.join(folder, f"long-line-{mib}mib.db")
        with open(path, "wb") as out:
            out.write(b"a," + b"x" * (mib * MIB))
        files.append((f"one line, {mib} MiB", path, mib))
    path = os.path.join(folder, f"short-lines-{SHORT_LINES}.db")
    with open(path, "wb") as out:
        out.write(b"a,b\r\n" * SHORT_LINES)
    files.append((f"{SHORT_LINES:,} lines of a,b", path, None))
    files.append(("the shipped data/econf.db", SHIPPED, None))
    path = os.path.join(folder, "a-b-100mb.db")
    with open(path, "wb") as out:
        out.write(b"a,b\n" * (100_000_000 // 4))
    files.append(("100 MB of `a,b\\n`", path, None))
    for name, line in MANY_LINES.items():
        path = os.path.join(folder, f"largest-{len(line)}.db")
        with open(path, "wb") as out:
            out.write(line * (LARGEST_MIB * MIB // len(line)))
        files.append((f"{LARGEST_MIB} MiB of {name}", path, "many"))
    return files


def _once(binary, path):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    env.pop("DISPLAY", None)
    out = subprocess.run([binary, path], check=True, env=env, capture_output=True,
                         text=True).stdout.split()
    fields = dict(zip(out[1::2], out[2::2]))
    return {key: float(fields[key]) for key in
            ("bytes", "rows", "making_ms", "painting_ms", "scrolling_ms", "gained_kib",
             "peak_kib")}


def measure(binary, files, rounds):
    rows = []
    for name, path, mib in files:
        runs = [_once(binary, path) for _ in range(rounds)]
        row = {key: median([run[key] for run in runs]) for key in runs[0]}
        row.update(name=name, mib=mib)
        rows.append(row)
    return rows


def section(rows, rounds):
    lines = [
        HEADING,
        "",
        "Figure 2 made (the file read, `List1` filled), painted, then scrolled to the far end and "
        "back and painted again, offscreen; memory is the peak resident size gained over it "
        f"(VmHWM less the resident size before), and the peak itself. Medians of {rounds} runs, "
        f"each in its own process, taken {time.strftime('%Y-%m-%d %H:%M', time.gmtime())} UTC. "
        "\"Shown\" is made and painted: the figure on screen. "
        "The goal for one long line: on screen, scrolling included, within a second "
        "per 10 MB of file and within ten times the file's size in memory; for the largest "
        f"files of the shortest lines: shown within {SHOWN_GOAL_MS / 1000:.0f} s and within "
        f"{MEMORY_GOAL_TIMES} times the file's size in memory. \"× file\" is the "
        "memory gained beyond the empty file's figure, over the file's size.",
        "",
        "| File | Rows | Made | Painted | Shown | Scrolled | Total | Memory gained | Peak resident "
        "| × file | Goal | |",
        "|---|---|---|---|---|---|---|---|---|---|---|---|",
    ]
    empty_kib = next((row["gained_kib"] for row in rows if not row["bytes"]), 0)
    for row in rows:
        total_ms = row["making_ms"] + row["painting_ms"] + row["scrolling_ms"]
        shown_ms = row["making_ms"] + row["painting_ms"]
        figures = (f"{row['making_ms']:.0f} ms | {row['painting_ms']:.0f} ms | {shown_ms:.0f} ms "
                   f"| {row['scrolling_ms']:.0f} ms | {total_ms:.0f} ms "
                   f"| {row['gained_kib'] / 1024:.1f} MiB | {row['peak_kib'] / 1024:.1f} MiB")
        if not row["bytes"]:
            lines.append(f"| {row['name']} | 0 | {figures} | | | |")
            continue
        times_size = (row["gained_kib"] - empty_kib) * 1024 / row["bytes"]
        # Below a megabyte the figure is all noise.
        times_text = f"{times_size:.1f}x" if row["bytes"] >= MIB else ""
        if row["mib"] == "many":
            met = shown_ms <= SHOWN_GOAL_MS and times_size <= MEMORY_GOAL_TIMES
            goal = (f"shown ≤ {SHOWN_GOAL_MS} ms, ≤ {MEMORY_GOAL_TIMES}x "
                    f"| {'met' if met else '**missed**'}")
        elif row["mib"]:
            limit_ms = 1000 * row["bytes"] / 10e6
            met = total_ms <= limit_ms and times_size <= 10
            goal = f"≤ {limit_ms:.0f} ms, ≤ 10x | {'met' if met else '**missed**'}"
        else:
            goal = "| "
        lines.append(f"| {row['name']} | {row['rows']:.0f} | {figures} | {times_text} | {goal} |")
    lines += [
        "",
        "Before, with `List1` a `QListWidget` laying every line out whole (one run each):",
        "",
        "| File | Made | Painted | Scrolled | Memory gained |",
        "|---|---|---|---|---|",
    ]
    for name, (made, painted, scrolled, kib) in BEFORE.items():
        lines.append(f"| {name} | {made:.0f} ms | {painted:.0f} ms | {scrolled:.0f} ms "
                     f"| {kib / 1024:.1f} MiB |")
    lines += [
        "",
        "Before the list held its lines as the file holds them, with `List1` a `QListView` "
        "laying out every row over a model of QString buffers (one run each, on a shared "
        "machine):",
        "",
        "| File | Made | Painted | Shown | Scrolled | Memory gained | Peak resident |",
        "|---|---|---|---|---|---|---|",
    ]
    for name, (made, painted, scrolled, kib, peak) in BEFORE_LIST_VIEW.items():
        lines.append(f"| {name} | {made:.0f} ms | {painted:.0f} ms | {made + painted:.0f} ms "
                     f"| {scrolled:.0f} ms | {kib / 1024:.1f} MiB | {peak / 1024:.1f} MiB |")
    return lines + [""]


def replace_section(results_path, lines):
    """Puts the section into RESULTS.md in place of its last version, or else
    after the reader's, before the findings."""
    text = open(results_path).read() if os.path.exists(results_path) else ""
    new = "\n".join(lines)
    start = text.find(HEADING)
    findings = text.find("\n## Findings")
    if start < 0 and findings >= 0:
        text = text[:findings + 1] + new + "\n" + text[findings + 1:]
    elif start < 0:
        text = text.rstrip("\n") + "\n\n" + new
    else:
        end = text.find("\n## ", start + len(HEADING))
        text = text[:start] + new + ("\n" + text[end + 1:] if end >= 0 else "")
    with open(results_path, "w") as out:
        out.write(text)
