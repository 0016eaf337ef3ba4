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
        self.x = XSession(WIDTH, HEIGHT).__enter__()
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
        return self.x.__exit__(*exc)

    def start(self, program, data_file=None):
        """Starts `program` in a fresh working folder holding `data_file` as econf.db."""
        folder = tempfile.mkdtemp(prefix="orbalis-bench-")
        if data_file:
            shutil.copy(data_file, os.path.join(folder, "econf.db"))
        began = time.monotonic()
        process = subprocess.Popen([program], cwd=folder, env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return Started(process, began, folder)

    def activate(self, title):
        window = self.x.find_window(title)
        self.x.run(["xdotool", "windowactivate", "--sync", window], check=False)
        return window

    def wait_gone(self, started, timeout=10.0):
        started.process.wait(timeout)
