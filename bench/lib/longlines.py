"""Figure 2 over one long line and over many short ones: made, painted and
scrolled offscreen by bench_longline, each file in a process of its own."""

import os
import subprocess
import time

from stats import median

MIB = 1 << 20
LONG_LINE_MIB = (1, 10, 50)
SHORT_LINES = 2_000_000
HEADING = "## Figure 2 over one long line and many short lines"

# The same measure taken before List1 became a list view over a light model,
# on the machine of 2026-12-22 (QListWidget; one run each).
BEFORE = {
    "one line, 1 MiB": (23.4, 3299.7, 4424.5, 114648),
    "one line, 10 MiB": (41.6, 11642.2, 19840.3, 742860),
    "one line, 50 MiB": (132.3, 42865.8, 74333.0, 1878416),
    f"{SHORT_LINES:,} lines of a,b": (1580.5, 123.9, 4.3, 483948),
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
    return files


def _once(binary, path):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    env.pop("DISPLAY", None)
    out = subprocess.run([binary, path], check=True, env=env, capture_output=True,
                         text=True).stdout.split()
    fields = dict(zip(out[1::2], out[2::2]))
    return {key: float(fields[key]) for key in
            ("bytes", "rows", "making_ms", "painting_ms", "scrolling_ms", "gained_kib")}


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
        f"(VmHWM less the resident size before). Medians of {rounds} runs, each in its own "
        f"process, taken {time.strftime('%Y-%m-%d %H:%M', time.gmtime())} UTC. "
        "The goal for one long line: on screen, scrolling included, within a second "
        "per 10 MB of file and within ten times the file's size in memory; \"× file\" is the "
        "memory gained beyond the empty file's figure, over the file's size.",
        "",
        "| File | Rows | Made | Painted | Scrolled | Total | Memory gained | × file | Goal | |",
        "|---|---|---|---|---|---|---|---|---|---|",
    ]
    empty_kib = next((row["gained_kib"] for row in rows if not row["bytes"]), 0)
    for row in rows:
        total_ms = row["making_ms"] + row["painting_ms"] + row["scrolling_ms"]
        if not row["bytes"]:
            lines.append(
                f"| {row['name']} | 0 | {row['making_ms']:.0f} ms | {row['painting_ms']:.0f} ms "
                f"| {row['scrolling_ms']:.0f} ms | {total_ms:.0f} ms "
                f"| {row['gained_kib'] / 1024:.1f} MiB | | | |")
            continue
        times_size = (row["gained_kib"] - empty_kib) * 1024 / row["bytes"]
        if row["mib"]:
            limit_ms = 1000 * row["bytes"] / 10e6
            met = total_ms <= limit_ms and times_size <= 10
            goal = f"≤ {limit_ms:.0f} ms, ≤ 10x | {'met' if met else '**missed**'}"
        else:
            goal = "| "
        lines.append(
            f"| {row['name']} | {row['rows']:.0f} | {row['making_ms']:.0f} ms "
            f"| {row['painting_ms']:.0f} ms | {row['scrolling_ms']:.0f} ms | {total_ms:.0f} ms "
            f"| {row['gained_kib'] / 1024:.1f} MiB | {times_size:.1f}x | {goal} |")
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
