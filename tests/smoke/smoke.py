#!/usr/bin/python3
"""Starts the built program under Xvfb as a user would, works it with the
keyboard and the mouse, reads it through the accessibility tree and takes
screenshots into the build folder."""

import argparse
import os
import shutil
import sys
import tempfile

from xsession import Failed, XSession, wait_for

FRAME = "Orbalis - manager"


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", required=True, help="folder holding the shipped econf.db")
    parser.add_argument("--out", required=True, help="folder for the screenshots")
    return parser.parse_args()


class Run:
    """One run of the program in a working folder of its own."""

    def __init__(self, session, arguments, locale="C.UTF-8", data_file=True):
        self.session = session
        self.folder = tempfile.mkdtemp(prefix="orbalis-smoke-")
        if data_file is True:
            shutil.copy(os.path.join(arguments.data, "econf.db"), self.folder)
        elif data_file is not None:
            data_file(self.folder)
        self.process = session.start(arguments.program, self.folder,
                                     {"LC_ALL": locale, "LANG": locale})
        self.window = session.find_window(FRAME)
        session.run(["xdotool", "windowactivate", "--sync", self.window], check=False)

    def finish(self, timeout=20):
        try:
            self.process.wait(timeout)
        except Exception:
            self.process.kill()
            raise Failed("the program did not end")
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)
        return self.process.returncode, self.process.stderr.read()

    def exit_from_menu(self):
        self.session.key("alt+f")
        self.session.key("x")
        status, errors = self.finish()
        if status != 0:
            raise Failed(f"Exit ended the program with status {status}: {errors}")


def frame_starts_maximised_and_exits(session, arguments):
    run = Run(session, arguments)
    x, y, width, height = session.window_geometry(run.window)
    if width < 1200 or height < 900:
        raise Failed(f"the frame is not maximised: {width}x{height}")
    session.screenshot(os.path.join(arguments.out, "frame.png"))
    run.exit_from_menu()


def main():
    arguments = parse_arguments()
    os.makedirs(arguments.out, exist_ok=True)
    steps = [frame_starts_maximised_and_exits]
    failures = 0
    with XSession() as session:
        for step in steps:
            try:
                step(session, arguments)
                print(f"PASS {step.__name__}")
            except Exception as error:  # one step's failure must not hide the others
                failures += 1
                print(f"FAIL {step.__name__}: {error}")
    print(f"{len(steps) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
