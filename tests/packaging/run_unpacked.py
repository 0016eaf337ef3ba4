#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the program unpacked from its package in the folder given, under
Xvfb as a user would, opens Figure 2 with F5 and reads the
number of its lines from the accessibility tree."""

import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "smoke"))

from xsession import Failed, XSession, wait_for  # noqa: E402

FRAME = "Orbalis - manager"
FIGURE_2 = "Figure 2- Properties of Free Atoms"


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--folder", required=True, help="the folder it starts in")
    parser.add_argument("--lines", type=int, required=True, help="lines Figure 2 must show")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                        help="set for the program, such as its data folders")
    return parser.parse_args()


def shown(tree, app):
    """The texts of the program's top-level windows, such as a failure's
    message box, for telling why a figure did not open."""
    texts = []
    for top in tree.children(app):
        texts.append(top.name)
        texts.extend(node.name for node in tree.descendants(top) if node.getRoleName() == "label")
    return " | ".join(text for text in texts if text)


def main():
    arguments = parse_arguments()
    with XSession() as session:
        os.environ.update(session.env)
        import accessible_tree as tree
        environment = {"LC_ALL": "C.UTF-8"}
        environment.update(setting.split("=", 1) for setting in arguments.env)
        process = session.start(arguments.program, arguments.folder, environment)
        try:
            frame = session.find_window(FRAME)
            session.run(["xdotool", "windowactivate", "--sync", frame], check=False)
            session.key("F5")
            app = tree.application()
            try:
                figure = tree.window(app, FIGURE_2)
            except RuntimeError as error:
                raise Failed(f"{error}; shown instead: {shown(tree, app)}")
            listing = tree.find(figure, role="list")
            lines = wait_for(lambda: tree.row_count(listing) or None, what="Figure 2's lines")
            if lines != arguments.lines:
                raise Failed(f"Figure 2 shows {lines} lines, not {arguments.lines}")
            print(f"Figure 2 shows {lines} lines")
            session.key("alt+f")
            session.key("x")
            process.wait(20)
            if process.returncode != 0:
                raise Failed(f"Exit ended the program with status {process.returncode}: "
                             f"{process.stderr.read()}")
        finally:
            if process.poll() is None:
                process.kill()
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Exception as error:
        print(f"FAIL: {error}")
        sys.exit(1)
