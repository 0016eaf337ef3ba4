# SPDX-License-Identifier: GPL-3.0-or-later
"""What the figures were measured on."""

import datetime
import os
import platform
import shutil

# The peers' commands and the names they show (bench/install-peers installs them).
PEERS = ("gperiodic", "gelemental", "kalzium")
PEER_NAMES = {"gperiodic": "GPeriodic", "gelemental": "gElemental", "kalzium": "Kalzium"}


def cpu_model():
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return platform.processor() or "unknown"


def load():
    """The load averages over 1, 5 and 15 minutes, as the kernel gives them."""
    return "%.2f, %.2f, %.2f" % os.getloadavg()


def describe(qt_version, load_at_start=None):
    return {
        "load_start": load_at_start or load(),
        "load_end": load(),
        "cpu": cpu_model(),
        "cores": os.cpu_count(),
        "kernel": platform.release(),
        "qt": qt_version,
        "date": datetime.datetime.now().astimezone().strftime("%Y-%m-%d %H:%M %Z"),
    }


def peers():
    """The peers' paths where the system has them, else None."""
    return {name: shutil.which(name) for name in PEERS}
