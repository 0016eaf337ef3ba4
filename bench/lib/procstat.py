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


def cpu_ns(pid):
    """Time on a CPU in nanoseconds, from the scheduler's own account."""
    total = 0
    for task in _tasks(pid):
        try:
            with open(os.path.join(task, "schedstat")) as stat:
                total += int(stat.read().split()[0])
        except FileNotFoundError:
            pass
    return total


def cpu_ticks(pid):
    """utime + stime of the whole process, in clock ticks."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def switches(pid):
    """Voluntary and involuntary context switches of all threads: each is a
    wake-up or a preemption."""
    total = 0
    for task in _tasks(pid):
        try:
            with open(os.path.join(task, "status")) as status:
                for line in status:
                    if "ctxt_switches:" in line:
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass
    return total


def threads(pid):
    return len(_tasks(pid))


def idle(pid, seconds):
    """CPU and wake-ups over `seconds` of doing nothing: returns (percent of
    one core from the scheduler, percent from utime+stime, wake-ups per second)."""
    start = time.monotonic(), cpu_ns(pid), cpu_ticks(pid), switches(pid)
    time.sleep(seconds)
    end = time.monotonic(), cpu_ns(pid), cpu_ticks(pid), switches(pid)
    wall = end[0] - start[0]
    return (100.0 * (end[1] - start[1]) / 1e9 / wall,
            100.0 * (end[2] - start[2]) / TICKS / wall,
            (end[3] - start[3]) / wall)
