# SPDX-License-Identifier: GPL-3.0-or-later
"""Questions to the running program's accessibility tree: its windows, a
widget by name or role, the focused widget, the names of a node's children,
the rows of a list.
Builds on tests/smoke/accessible.py; import after XSession has set the
session bus in os.environ.

Run as a program it prints the whole tree of a running program, one node a
line, for finding out what a screen reader is told:
    python3 accessible_tree.py [APPLICATION]"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "smoke"))

from accessible import application, descendants, find, text_of  # noqa: E402,F401

WINDOW_ROLES = ("frame", "internal frame", "window", "dialog")


def window(app, caption, timeout=10.0):
    """The top-level or child window whose title is caption."""
    deadline = time.monotonic() + timeout
    while True:
        for node in descendants(app):
            if node.name == caption and node.getRoleName() in WINDOW_ROLES:
                return node
        if time.monotonic() > deadline:
            raise RuntimeError(f"no window {caption!r}")
        time.sleep(0.1)


def children(node):
    return [node.getChildAtIndex(index) for index in range(node.childCount)]


def children_names(node):
    return [child.name for child in children(node) if child is not None]


def row_count(node):
    """The number of rows of a list or table, as the table interface tells it
    where the node has one, else as the number of its list items."""
    try:
        return node.queryTable().nRows
    except NotImplementedError:
        return sum(1 for child in children(node)
                   if child is not None and child.getRoleName() == "list item")


def row_texts(node):
    return [text_of(child) for child in children(node)
            if child is not None and child.getRoleName() in ("list item", "table cell")]


def describe(node):
    text = f"{node.getRoleName()} {node.name!r}"
    if node.description:
        text += f" [{node.description}]"
    return text


def dump(node, depth=0, out=sys.stdout):
    print("  " * depth + describe(node), file=out)
    for child in children(node):
        if child is not None:
            dump(child, depth + 1, out)


if __name__ == "__main__":
    dump(application(sys.argv[1] if len(sys.argv) > 1 else "orbalis"))
