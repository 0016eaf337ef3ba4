# SPDX-License-Identifier: GPL-3.0-or-later
"""The X session the benchmarks run in: the smoke test's Xvfb + openbox +
D-Bus session, with accessibility left as a desktop without a screen reader
has it, and a probe that reads the screen and presses keys."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "smoke"))
from xsession import XSession  # noqa: E402

from xprobe import Screen  # noqa: E402

WIDTH, HEIGHT = 1280, 1024

# The peers open at sizes of their own; openbox maximises them, so that they
# paint the same screen as the floor and Orbalis, which maximise themselves
# (GPeriodic's window has a fixed size and stays as it is).
PEER_CLASSES = ("Gperiodic", "Gelemental", "kalzium")


def _openbox_config(folder):
    """An XDG config folder whose openbox rc.xml is the system's with the
    peers maximised; the programs get a config folder of their own with it."""
    os.makedirs(os.path.join(folder, "openbox"))
    with open("/etc/xdg/openbox/rc.xml") as system:
        rc = system.read()
    rules = "".join(f'<application class="{name}"><maximized>yes</maximized></application>'
                    for name in PEER_CLASSES)
    with open(os.path.join(folder, "openbox", "rc.xml"), "w") as out:
        out.write(rc.replace("<applications>", "<applications>" + rules, 1))


class Started:
    """A program started at `began` (monotonic seconds), in a folder of its own."""

    def __init__(self, process, began, folder):
        self.process = process
        self.began = began
        self.folder = folder

    @property
    def pid(self):
        return self.process.pid

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        if self.alive():
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


class BenchSession:
    def __enter__(self):
        self.config = tempfile.mkdtemp(prefix="orbalis-bench-config-")
        _openbox_config(self.config)
        self.x = XSession(WIDTH, HEIGHT)
        self.x.env["XDG_CONFIG_HOME"] = self.config
        self.x.__enter__()
        self.env = dict(self.x.env)
        # The smoke test forces the accessibility bridge on; a desktop turns it on
        # only for a screen reader, so the benchmarks leave it to Qt.
        self.env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        self.env.pop("NO_AT_BRIDGE", None)
        self.env.update({"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"})
        self.screen = Screen(self.env["DISPLAY"])
        return self

    def __exit__(self, *exc):
        self.screen.close()
        try:
            return self.x.__exit__(*exc)
        finally:
            shutil.rmtree(self.config, ignore_errors=True)

    def start(self, program, data_file=None, prefix=(), extra_env=None, stderr=None):
        """Starts `program` in a fresh working folder holding `data_file` as
        econf.db; `prefix` is a command to run it under (valgrind)."""
        folder = tempfile.mkdtemp(prefix="orbalis-bench-")
        if data_file:
            shutil.copy(data_file, os.path.join(folder, "econf.db"))
        env = dict(self.env, **(extra_env or {}))
        began = time.monotonic()
        process = subprocess.Popen([*prefix, program], cwd=folder, env=env,
                                   stdout=subprocess.DEVNULL,
                                   stderr=stderr if stderr is not None else subprocess.DEVNULL)
        return Started(process, began, folder)

    def activate(self, title):
        window = self.x.find_window(title)
        self.x.run(["xdotool", "windowactivate", "--sync", window], check=False)
        return window

    def window_of(self, started, timeout=20.0):
        """The largest visible window of a started program, as (x, y, width, height)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.x.run(["xdotool", "search", "--onlyvisible", "--pid", str(started.pid)],
                               check=False)
            sizes = [self.x.window_geometry(window) for window in (found or "").split()]
            if sizes:
                return max(sizes, key=lambda g: g[2] * g[3])
            time.sleep(0.05)
        raise TimeoutError(f"no window of {started.process.args[0]}")

    def wait_gone(self, started, timeout=10.0):
        started.process.wait(timeout)
