# SPDX-License-Identifier: GPL-3.0-or-later
"""Figure 2's list in memory, in the program as a user runs it: Orbalis
started in a folder whose data file is one of the line forms, F5 pressed, and
the resident memory the figure added read once it is on screen, beside the
peak it reached on the way. The figure over an empty file is taken off, so
what is left is the list, as a multiple of the file's size."""

import os
import time

import filebench
import procstat
import screenbench
from stats import median

MEGABYTES = 100
# (name, generator form) of each line form; the long line is a, then x.
FORMS = (("econf lines", "econf"), ("a,b lines", "pairs"), (", lines (empty pairs)", "empty-pairs"),
         ("one long line", "long-line"))
HEADING = "## Figure 2's list in memory, each line form"


def make_files(folder):
    """[(name, path)]: the empty file first, then each form at MEGABYTES."""
    empty = os.path.join(folder, "list-empty.db")
    open(empty, "wb").close()
    files = [("empty file", empty)]
    for name, form in FORMS:
        files.append((name, filebench.make_datafile(
            os.path.join(folder, f"list-{form}-{MEGABYTES}mb.db"), form, MEGABYTES)))
    return files


def _status_kib(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise RuntimeError(f"no {field} for {pid}")


def _once(session, program, path, settle=2.0):
    started, _ = screenbench.start_painted(session, program, path)
    try:
        # After the frame's own work once it is on screen (Figure 1's faces).
        time.sleep(settle)
        session.activate(program.title)
        before = procstat.rss_kib(started.pid)
        # The peak is counted from here: writing 5 to clear_refs resets VmHWM.
        with open(f"/proc/{started.pid}/clear_refs", "w") as clear:
            clear.write("5")
        origin = screenbench.child_area_origin(session.screen)
        pressed = time.monotonic()
        session.screen.key("F5")
        session.screen.wait_until(screenbench.inside(origin, screenbench.FIGURE2_SIZE),
                                  lambda colour: colour != screenbench.CHILD_AREA, timeout=120.0)
        shown_ms = 1000.0 * (time.monotonic() - pressed)
        held = screenbench.settled_rss(started) - before
        peak = _status_kib(started.pid, "VmHWM") - before
        return {"held_kib": held, "peak_kib": peak, "shown_ms": shown_ms}
    finally:
        started.stop()


def measure(session, program, files, rounds):
    rows = []
    for name, path in files:
        runs = [_once(session, program, path) for _ in range(rounds)]
        row = {key: median([run[key] for run in runs]) for key in runs[0]}
        row.update(name=name, bytes=os.path.getsize(path))
        rows.append(row)
    return rows


def ratios(rows):
    """{name: (held, peak)} as multiples of the file's size, the empty file's
    figures taken off."""
    empty = next(row for row in rows if not row["bytes"])
    return {row["name"]: ((row["held_kib"] - empty["held_kib"]) * 1024 / row["bytes"],
                          (row["peak_kib"] - empty["peak_kib"]) * 1024 / row["bytes"])
            for row in rows if row["bytes"]}


def section(rows, rounds, goal):
    lines = [
        HEADING,
        "",
        f"Orbalis started as a user starts it, in a folder whose data file is {MEGABYTES} MB of "
        "one line form, F5 pressed; *held* is the resident memory Figure 2 added, read 1.5 s "
        "after it showed, *peak* the most it reached on the way (VmHWM, reset just before F5), "
        "each less what the figure adds over an empty data file, as a multiple of the file's "
        f"size. Medians of {rounds} runs. The goal is on what the list holds.",
        "",
        "| Line form | File | Shown after F5 | Held | Peak | Held × file | Peak × file "
        "| Goal | |",
        "|---|---|---|---|---|---|---|---|---|",
    ]
    times_file = ratios(rows)
    for row in rows:
        if not row["bytes"]:
            lines.append(f"| {row['name']} | | {row['shown_ms']:.0f} ms "
                         f"| {row['held_kib'] / 1024:.1f} MiB | {row['peak_kib'] / 1024:.1f} MiB "
                         "| | | | |")
            continue
        held, peak = times_file[row["name"]]
        lines.append(f"| {row['name']} | {row['bytes'] / 1e6:.0f} MB | {row['shown_ms']:.0f} ms "
                     f"| {row['held_kib'] / 1024:.1f} MiB | {row['peak_kib'] / 1024:.1f} MiB "
                     f"| {held:.2f}x | {peak:.2f}x | ≤ {goal:.0f}x "
                     f"| {'met' if held <= goal else '**missed**'} |")
    return lines + [""]
