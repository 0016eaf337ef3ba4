# SPDX-License-Identifier: GPL-3.0-or-later
"""Instructions counted by callgrind, which counts the same however loaded the
machine is: from exec to the first paint of the window, from there until the
program has settled, and (for Orbalis) from F3 to Figure 1 painted.

The program runs under valgrind in the bench session with bench_paintprobe
preloaded, which has callgrind dump its counts (and zero them) the moment
the window's picture first goes to the X server, and again on each SIGUSR1,
after which it dumps at the next picture of a figure's size. Each dump
is one file, so the parts are read apart."""

import glob
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

import procstat

VALGRIND = "valgrind"
# A maximised window on the bench's 1280x1024 screen, whatever the frame's
# decorations take; the figure's size, Figure 1 being 737x451.
FIRST_PICTURE = (1000, 800)
FIGURE_PICTURE = (600, 400)


def available(probe):
    return shutil.which(VALGRIND) is not None and os.path.exists(probe)


def _totals(path):
    """The sum of the costs the dump writes ("totals:"). Its "summary:" line
    comes out too large in a part that follows a dump made in a signal
    handler: 187 M for F3 where the costs written sum to 58 M, and whole runs
    with and without F3 differ by 58 M."""
    with open(path) as dump:
        for line in dump:
            if line.startswith("totals:"):
                return int(line.split()[1])
    raise RuntimeError(f"no totals in {path}")


def _wait_for_mark(marks, word, started, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if os.path.exists(marks) and word in open(marks).read().split():
            return
        if not started.alive():
            raise RuntimeError(f"the program ended (status {started.process.returncode}) "
                               f"before the probe's {word!r} dump")
        time.sleep(0.05)
    raise TimeoutError(f"no {word!r} dump within {timeout:.0f} s")


def _wait_settled(pid, quiet_ticks=5, window=1.0, timeout=120.0):
    """Until a second passes with the program on a CPU for at most
    `quiet_ticks` clock ticks: under valgrind a clock tick of the status strip
    takes a few ticks, the work after the first paint many more."""
    deadline = time.monotonic() + timeout
    last = procstat.cpu_ticks(pid)
    while time.monotonic() < deadline:
        time.sleep(window)
        now = procstat.cpu_ticks(pid)
        if now - last <= quiet_ticks:
            return
        last = now
    raise TimeoutError(f"the program did not settle within {timeout:.0f} s")


def _dumps(folder):
    """The dump files in the order they were written: callgrind.out.1, .2, ..."""
    parts = glob.glob(os.path.join(folder, "callgrind.out.*"))
    return sorted(parts, key=lambda path: int(re.search(r"\.(\d+)$", path).group(1)))


def count(session, target, data_file, probe, first_picture=FIRST_PICTURE, figure_key=None,
          keep=None, timeout=300.0):
    """One run of `target` under callgrind: returns {"paint": instructions
    from exec to the first picture of at least `first_picture` pixels,
    "settled": from there until the program idles}, and with `figure_key`
    (F3) "figure": from the key press to the first picture of a figure's size,
    and "figure_settled": from there until it idles. `keep` is a folder for
    the dump files, for callgrind_annotate."""
    folder = tempfile.mkdtemp(prefix="orbalis-bench-callgrind-")
    marks = os.path.join(folder, "marks")
    env = {"LD_PRELOAD": probe, "PAINTPROBE_MARKS": marks,
           "PAINTPROBE_FIRST": "%dx%d" % first_picture,
           "PAINTPROBE_NEXT": "%dx%d" % FIGURE_PICTURE}
    prefix = [VALGRIND, "--tool=callgrind", "--quiet",
              f"--callgrind-out-file={os.path.join(folder, 'callgrind.out')}"]
    started = session.start(target.path, data_file, prefix=prefix, extra_env=env)
    result = {}
    try:
        _wait_for_mark(marks, "first", started, timeout)
        _wait_settled(started.pid)
        if figure_key:
            # The window takes the keyboard before the count starts: being
            # activated repaints it, which is no part of opening the figure.
            session.activate(target.title)
            _wait_settled(started.pid)
        os.kill(started.pid, signal.SIGUSR1)
        _wait_for_mark(marks, "signal", started, timeout)
        if figure_key:
            session.screen.key(figure_key)
            _wait_for_mark(marks, "next", started, timeout)
            _wait_settled(started.pid)
            os.kill(started.pid, signal.SIGUSR1)
            # The second signal dumps the figure's settling.
            deadline = time.monotonic() + timeout
            while open(marks).read().split().count("signal") < 2:
                if time.monotonic() > deadline:
                    raise TimeoutError("no dump after the figure settled")
                time.sleep(0.05)
        dumps = _dumps(folder)
        names = ["paint", "settled"] + (["figure", "figure_settled"] if figure_key else [])
        if len(dumps) < len(names):
            raise RuntimeError(f"{target.name}: {len(dumps)} callgrind dumps, {len(names)} expected")
        result = {name: _totals(path) for name, path in zip(names, dumps)}
        if keep:
            os.makedirs(keep, exist_ok=True)
            slug = re.sub(r"[^a-z0-9]+", "-", target.name.lower()).strip("-")
            for name, path in zip(names, dumps):
                shutil.copy(path, os.path.join(keep, f"callgrind.{slug}.{name}"))
        return result
    finally:
        started.stop()
        shutil.rmtree(folder, ignore_errors=True)


def run_all(session, targets, probe, runs=1, keep=None, say=print):
    """{name: [result, ...]} for each (target, data file, first picture,
    figure key) in `targets`, `runs` times each, in turn."""
    counts = {target.name: [] for target, *_ in targets}
    for index in range(runs):
        for target, data_file, first_picture, figure_key in targets:
            try:
                counts[target.name].append(count(session, target, data_file, probe,
                                                 first_picture, figure_key,
                                                 keep if index == 0 else None))
            except (RuntimeError, TimeoutError) as failure:
                say(f"instructions, run {index + 1}, {target.name}: not counted: {failure}")
                continue
            say(f"instructions, run {index + 1}, {target.name}: {counts[target.name][-1]}")
    return {name: results for name, results in counts.items() if results}
