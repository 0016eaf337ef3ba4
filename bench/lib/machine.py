"""What the figures were measured on."""

import datetime
import os
import platform
import shutil

PEERS = ("gperiodic", "gelemental", "kalzium")


def cpu_model():
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return platform.processor() or "unknown"


def describe(qt_version):
    return {
        "cpu": cpu_model(),
        "cores": os.cpu_count(),
        "kernel": platform.release(),
        "qt": qt_version,
        "date": datetime.datetime.now().astimezone().strftime("%Y-%m-%d %H:%M %Z"),
    }


def peers():
    """Other programs to compare with, where the system has them; none is ever installed."""
    return {name: shutil.which(name) for name in PEERS}
