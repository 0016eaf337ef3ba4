#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random keys and clicks against the program for a given time, run by hand
(not part of the test suite), best against the sanitizer build:

    tests/smoke/monkey.py --program build-sanitize/orbalis --data data --minutes 10

It starts the program under Xvfb and openbox as the smoke test does and sends
it, through xdotool, the function keys, Escape, Return, Tab, the arrows, the
Menu key, Shift+F10, Ctrl+W, Ctrl+F4 and a few letters, clicks on Figure 1's
tiles and buttons and anywhere in the frame, and closes the frame and its
boxes from the window manager. When the program ends it is started again. A
run may end with status 0 (asked to, or Exit found in the File menu by the
random keys and clicks), or with status 1 once it has named a failure;
anything else, a sanitizer's report, or a program that does not end when
asked is reported. Half the runs start in a folder without
the data file, so that F5 meets the failure box."""

import argparse
import glob
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

from xsession import Failed, XSession, wait_for

FRAME = "Orbalis - manager"
KEYS = ["F3", "F5", "F7", "F12", "Escape", "Return", "Tab", "shift+Tab", "Up", "Down", "Left",
        "Right", "Menu", "shift+F10", "ctrl+w", "ctrl+F4", "space", "f", "e", "o", "1",
        "ctrl+c", "ctrl+shift+c", "alt+v", "alt+r"]
# Sent rarely: each ends the program when nothing holds it back.
ENDINGS = ["exit", "close frame"]
REPORT_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                "SUMMARY: ", "Segmentation fault")


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", required=True, help="folder holding the shipped econf.db")
    parser.add_argument("--minutes", type=float, default=10)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep", default=None,
                        help="folder to keep the standard error of runs that went wrong")
    return parser.parse_args()


class Monkey:
    def __init__(self, session, arguments, chance):
        self.session = session
        self.arguments = arguments
        self.chance = chance
        self.reports = []
        self.events = 0
        self.starts = 0
        self.statuses = {}
        self.process = None
        self.targets = []
        self.looked_at = -1000
        self.unasked_ends = 0
        self.logs = tempfile.mkdtemp(prefix="orbalis-monkey-")

    def start(self):
        self.folder = tempfile.mkdtemp(prefix="orbalis-monkey-run-")
        if self.chance.random() < 0.5:
            shutil.copy(os.path.join(self.arguments.data, "econf.db"), self.folder)
        nowhere = os.path.join(self.folder, "no-data-folders")
        self.sanitizer_log = os.path.join(self.logs, f"sanitizer-run{self.starts}")
        env = dict(self.session.env,
                   XDG_DATA_HOME=os.path.join(nowhere, "home"),
                   XDG_DATA_DIRS=os.path.join(nowhere, "system"),
                   ASAN_OPTIONS=f"log_path={self.sanitizer_log}:exitcode=86:detect_leaks=1",
                   UBSAN_OPTIONS=f"log_path={self.sanitizer_log}:exitcode=87:print_stacktrace=1",
                   LSAN_OPTIONS="exitcode=88")
        self.errors = open(os.path.join(self.logs, f"run{self.starts}.stderr"), "w+")
        self.process = subprocess.Popen([self.arguments.program], cwd=self.folder, env=env,
                                        stdout=subprocess.DEVNULL, stderr=self.errors)
        self.session.started.append(self.process)
        self.starts += 1
        self.asked_to_end = False
        self.targets = []
        self.looked_at = -1000
        self.window = self.session.find_window(FRAME, timeout=60)
        self.session.run(["xdotool", "windowactivate", "--sync", self.window], check=False)
        x, y, width, height = self.session.window_geometry(self.window)
        self.frame_place = (x, y, width, height)

    def figure1_targets(self):
        """The middles of Figure 1's tiles and buttons, read once it is open."""
        if self.targets or self.events - self.looked_at < 50:
            return self.targets
        self.looked_at = self.events
        try:
            import accessible
            app = accessible.application(pid=self.process.pid, timeout=2)
            table = accessible.find(app, name="Figure 1 - Orbalis", role="frame", timeout=0.5)
            self.targets = [accessible.centre(node) for node in accessible.descendants(table)
                            if node.getRoleName() == "push button"]
        except Exception:
            self.targets = []
        return self.targets

    def send(self):
        roll = self.chance.random()
        x, y, width, height = self.frame_place
        if roll < 0.55:
            self.session.run(["xdotool", "key", self.chance.choice(KEYS)], check=False)
        elif roll < 0.80:
            targets = self.figure1_targets()
            if targets:
                tx, ty = self.chance.choice(targets)
                self.session.run(["xdotool", "mousemove", str(tx), str(ty), "click", "1"],
                                 check=False)
        elif roll < 0.97:
            button = "3" if self.chance.random() < 0.2 else "1"
            self.session.run(["xdotool", "mousemove", str(x + self.chance.randrange(width)),
                              str(y + self.chance.randrange(height)), "click", button],
                             check=False)
        elif roll < 0.985:
            # A box or a menu closed by the window manager, where one is up.
            for title in ("About Orbalis...", "Orbalis"):
                self.session.run(["wmctrl", "-F", "-c", title], check=False)
        else:
            ending = self.chance.choice(ENDINGS)
            self.asked_to_end = True
            if ending == "exit":
                self.session.run(["xdotool", "key", "Escape", "alt+f", "x"], check=False)
            else:
                self.session.run(["wmctrl", "-F", "-c", FRAME], check=False)
        self.events += 1

    def finished(self, timeout=0.0):
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return False
        return True

    def judge(self, hung=False):
        status = self.process.returncode
        self.errors.seek(0)
        errors = self.errors.read()
        self.errors.close()
        sanitizer = "".join(open(path, errors="replace").read()
                            for path in glob.glob(self.sanitizer_log + ".*"))
        self.statuses[status] = self.statuses.get(status, 0) + 1
        named_failure = "orbalis: " in errors
        wrong = None
        if hung:
            wrong = "did not end when asked"
        elif sanitizer or any(mark in errors for mark in REPORT_MARKS):
            wrong = "sanitizer report"
        elif status == 1 and not named_failure:
            wrong = "ended with status 1 without naming a failure"
        elif status not in (0, 1):
            wrong = f"ended with status {status}"
        if status == 0 and not self.asked_to_end:
            # Random keys and clicks can choose Exit from the File menu too.
            self.unasked_ends += 1
        if wrong:
            self.reports.append((self.starts, wrong))
            if self.arguments.keep:
                os.makedirs(self.arguments.keep, exist_ok=True)
                with open(os.path.join(self.arguments.keep, f"run{self.starts}.txt"), "w") as kept:
                    kept.write(f"{wrong}\n{errors}\n{sanitizer}")
            print(f"run {self.starts}: {wrong}", flush=True)
        shutil.rmtree(self.folder, ignore_errors=True)

    def run(self, seconds):
        deadline = time.monotonic() + seconds
        self.start()
        while time.monotonic() < deadline:
            self.send()
            if self.finished():
                self.judge()
                self.start()
            elif self.asked_to_end and self.events % 20 == 0 and not self.finished(0):
                # Asked a while ago and still running: a box may hold it, so
                # it is asked again before it counts as hung.
                self.session.run(["xdotool", "key", "Return"], check=False)
                self.session.run(["wmctrl", "-F", "-c", FRAME], check=False)
                if not self.finished(20):
                    self.process.kill()
                    self.process.wait()
                    self.judge(hung=True)
                    self.start()
            time.sleep(0.03)
        self.asked_to_end = True
        self.session.run(["xdotool", "key", "Escape", "Return"], check=False)
        self.session.run(["wmctrl", "-F", "-c", FRAME], check=False)
        if not self.finished(30):
            self.process.kill()
            self.process.wait()
            self.judge(hung=True)
        else:
            self.judge()
        shutil.rmtree(self.logs, ignore_errors=True)


def main():
    arguments = parse_arguments()
    seed = arguments.seed if arguments.seed is not None else random.randrange(1 << 30)
    with XSession() as session:
        os.environ["DISPLAY"] = session.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = session.env["DBUS_SESSION_BUS_ADDRESS"]
        monkey = Monkey(session, arguments, random.Random(seed))
        began = time.monotonic()
        try:
            monkey.run(arguments.minutes * 60)
        finally:
            session.end_leftovers()
    print(f"seed {seed}: {monkey.events} events in {time.monotonic() - began:.0f} s, "
          f"{monkey.starts} runs ({monkey.starts - 1} restarts), statuses {monkey.statuses} "
          f"({monkey.unasked_ends} ends with status 0 through the menus), "
          f"{len(monkey.reports)} reports")
    for run, what in monkey.reports:
        print(f"  run {run}: {what}")
    return 1 if monkey.reports else 0


if __name__ == "__main__":
    sys.exit(main())
