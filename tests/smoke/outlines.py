# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether the outlines in a screenshot are whole: ink along every edge of a
box, from corner to corner. At a fractional scale a fill that covers its own
outline leaves an edge without ink, on some boxes and not others."""

import subprocess


def is_ink(red, green, blue):
    # The weights Qt's qGray uses, and the same threshold as the scale tests'.
    return (red * 11 + green * 16 + blue * 5) // 32 < 96


class Screenshot:
    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path],
                              capture_output=True, text=True, check=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"],
                                  capture_output=True, check=True).stdout

    def ink(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return False
        at = (y * self.width + x) * 3
        return is_ink(*self.rgb[at:at + 3])


def gaps(shot, box, reach=1):
    """The places along box's edges with no ink within reach of the edge's
    line; the corners are left to the edges that cross them."""
    x, y, width, height = box
    right, bottom = x + width - 1, y + height - 1
    inner = reach + 2
    edges = {
        "left": [(x, j) for j in range(y + inner, bottom - inner + 1)],
        "right": [(right, j) for j in range(y + inner, bottom - inner + 1)],
        "top": [(i, y) for i in range(x + inner, right - inner + 1)],
        "bottom": [(i, bottom) for i in range(x + inner, right - inner + 1)],
    }
    found = []
    for side, points in edges.items():
        across_row = side in ("left", "right")
        for i, j in points:
            band = ([(i + d, j) for d in range(-reach, reach + 1)] if across_row
                    else [(i, j + d) for d in range(-reach, reach + 1)])
            if not any(shot.ink(*point) for point in band):
                found.append((side, i, j))
    return found
