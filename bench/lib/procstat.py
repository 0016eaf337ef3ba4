# SPDX-License-Identifier: GPL-3.0-or-later
"""What the kernel counts for a running process: resident memory, time on a
CPU and context switches, summed over all its threads."""

import os
import time

TICKS = os.sysconf("SC_CLK_TCK")


def _tasks(pid):
    return [os.path.join(f"/proc/{pid}/task", t) for t in os.listdir(f"/proc/{pid}/task")]


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmRSS for {pid}")


def cpu_ticks(pid):
    """utime + stime of the whole process, in clock ticks."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def threads(pid):
    return len(_tasks(pid))


def _task_counts(pid):
    """{thread id: (ns on a CPU, context switches)} for each thread alive now."""
    counts = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        task = f"/proc/{pid}/task/{tid}"
        try:
            with open(os.path.join(task, "schedstat")) as stat:
                cpu = int(stat.read().split()[0])
            with open(os.path.join(task, "status")) as status:
                switched = sum(int(line.split()[1]) for line in status if "ctxt_switches:" in line)
        except (FileNotFoundError, ProcessLookupError):
            continue
        counts[tid] = (cpu, switched)
    return counts


def idle(pid, seconds, interval=0.25):
    """CPU and wake-ups over `seconds` of doing nothing: returns (percent of
    one core from the scheduler, percent from utime+stime, wake-ups per second,
    threads at the start).

    The per-thread counters go when their thread ends, and Qt's pooled threads
    end on their own after 30 s without work, often inside the window: summing
    the threads alive at the end alone would drop what an ended thread did, even
    before the window, and could come out below zero. So every thread is read
    every `interval` seconds and its last reading kept. Reading /proc wakes
    nothing in the program."""
    first = _task_counts(pid)
    ticks = cpu_ticks(pid)
    began = time.monotonic()
    last = dict(first)
    deadline = began + seconds
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            break
        time.sleep(min(interval, left))
        last.update(_task_counts(pid))
    wall = time.monotonic() - began
    ticks = cpu_ticks(pid) - ticks
    # A thread born inside the window counts from zero.
    cpu = sum(now[0] - first.get(tid, (0, 0))[0] for tid, now in last.items())
    switched = sum(now[1] - first.get(tid, (0, 0))[1] for tid, now in last.items())
    return (100.0 * cpu / 1e9 / wall, 100.0 * ticks / TICKS / wall, switched / wall, len(first))
