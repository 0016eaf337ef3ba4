# SPDX-License-Identifier: GPL-3.0-or-later
"""The data-file reader against `wc -l` over the same files, and Figure 2
made over a long file. Each round runs the floor and the reader in turn."""

import os
import subprocess
import sys
import time

from stats import median

HERE = os.path.dirname(os.path.abspath(__file__))
MAKE_DATAFILE = os.path.join(HERE, "..", "make_sized_datafile.py")
SIZES_MB = (1, 10, 100)
LIST_LINES = 100_000
# The file of the shortest lines, a,b, which costs the reader most per byte.
PAIRS_MB = 100


def make_datafile(path, form="econf", megabytes=None, lines=None):
    size = ["--megabytes", str(megabytes)] if megabytes is not None else ["--lines", str(lines)]
    subprocess.run([sys.executable, MAKE_DATAFILE, "--out", path, "--form", form, *size],
                   check=True, stdout=subprocess.DEVNULL)
    return path


def make_files(folder):
    """The data files the benchmarks read: one per size in the shipped file's
    form, one of LIST_LINES lines, an empty one, and PAIRS_MB of a,b lines."""
    files = {megabytes: make_datafile(os.path.join(folder, f"econf-{megabytes}mb.db"),
                                      megabytes=megabytes)
             for megabytes in SIZES_MB}
    lines = make_datafile(os.path.join(folder, f"econf-{LIST_LINES}-lines.db"), lines=LIST_LINES)
    empty = os.path.join(folder, "empty.db")
    open(empty, "wb").close()
    pairs = make_datafile(os.path.join(folder, f"pairs-{PAIRS_MB}mb.db"), "pairs", PAIRS_MB)
    return files, lines, empty, pairs


def _wc_seconds(path):
    began = time.perf_counter()
    subprocess.run(["wc", "-l", path], check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - began


def _reader_once(bench_reader, path):
    """One timed read after one warm-up read, in a process of its own."""
    out = subprocess.run([bench_reader, "--repeat", "1", path], check=True,
                         capture_output=True, text=True).stdout.split()
    fields = dict(zip(out[2::2], out[3::2]))
    return int(fields["median_ns"]) / 1e9, int(fields["bytes"]), int(fields["lines"])


def reader_against_wc(bench_reader, files, empty, rounds):
    # wc's own start-up, taken off its times so both sides count reading only.
    _wc_seconds(empty)
    wc_start = median([_wc_seconds(empty) for _ in range(rounds)])
    rows = []
    for megabytes, path in sorted(files.items()):
        _wc_seconds(path)
        _reader_once(bench_reader, path)
        wc_times, reader_times = [], []
        for _ in range(rounds):
            wc_times.append(_wc_seconds(path) - wc_start)
            seconds, size, lines = _reader_once(bench_reader, path)
            reader_times.append(seconds)
        rows.append({"megabytes": megabytes, "bytes": size, "lines": lines,
                     "reader_s": median(reader_times), "wc_s": max(median(wc_times), 1e-6)})
    return {"wc_start_s": wc_start, "rows": rows}


def list_fill(bench_listfill, path, repeat):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    env.pop("DISPLAY", None)
    out = subprocess.run([bench_listfill, path, str(repeat)], check=True, env=env,
                         capture_output=True, text=True).stdout.split()
    fields = dict(zip(out[1::2], out[2::2]))
    return {"lines": int(fields["lines"]), "making_s": int(fields["making_median_ns"]) / 1e9,
            "reader_s": int(fields["reader_median_ns"]) / 1e9}
