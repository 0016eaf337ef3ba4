# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up, figures and idling, measured from outside the program under a
real X server: first paint is the moment a watched screen point takes the
window's own colour."""

import time
from dataclasses import dataclass

import procstat
from xprobe import CONTROL

CHILD_AREA = (128, 128, 128)
# In the child area of a maximised frame on a 1280x1024 screen, and outside
# any window at its restored size, so only the maximised window's paint counts.
PAINT_POINT = (1200, 900)

# Outer sizes of the figures in pixels (twips / 15), for a point inside each
# when it sits at the child area's top-left corner.
FIGURE1_SIZE = (11055 // 15, 6765 // 15)
FIGURE2_SIZE = (10185 // 15, 6945 // 15)


@dataclass
class Target:
    name: str
    path: str
    title: str
    colour: tuple
    point: tuple = PAINT_POINT
    # A peer's window as its warm-up run found it, (width, height).
    size: tuple = None


def start_painted(session, target, data_file):
    """Starts the program; returns it with the milliseconds from exec to paint."""
    # The point must not show the colour already, left by a window of the same
    # colour that has not quite gone: the paint would be seen before it happens.
    session.screen.wait_until(target.point, lambda colour: colour != target.colour, timeout=5.0)
    started = session.start(target.path, data_file)
    seen, _ = session.screen.wait_until(target.point, lambda colour: colour == target.colour)
    return started, 1000.0 * (seen - started.began)


def peer_target(session, name, path, settle=3.0):
    """A peer, whose colours are its own: a warm-up run finds its window and
    takes the colour the paint point shows once it has settled, which later
    runs wait for. The point is the floor's where the window covers it, else
    one four fifths across and down the window."""
    started = session.start(path)
    try:
        time.sleep(settle)
        x, y, width, height = session.window_of(started)
        inside_window = x <= PAINT_POINT[0] < x + width and y <= PAINT_POINT[1] < y + height
        point = PAINT_POINT if inside_window else (x + width * 4 // 5, y + height * 4 // 5)
        colour = session.screen.pixel(*point)
    finally:
        started.stop()
    try:
        session.screen.wait_until(point, lambda seen: seen != colour, timeout=5.0)
    except TimeoutError:
        raise RuntimeError(f"{name} shows at {point} the colour left once it has gone")
    return Target(name, path, "", colour, point, (width, height))


def settled_rss(started, seconds=1.5):
    time.sleep(seconds)
    if not started.alive():
        raise RuntimeError(f"the program ended with status {started.process.returncode}")
    return procstat.rss_kib(started.pid)


def child_area_origin(screen):
    """The top-left pixel of the frame's child area, found by walking up and
    left from the paint point while the colour stays the child area's."""
    x, y = PAINT_POINT
    while y > 0 and screen.pixel(x, y - 1) == CHILD_AREA:
        y -= 1
    while x > 0 and screen.pixel(x - 1, y) == CHILD_AREA:
        x -= 1
    return x, y


def inside(origin, size):
    return origin[0] + size[0] // 2, origin[1] + size[1] // 2


def key_to_paint(screen, key, point, modifiers=()):
    """Milliseconds from a key press to the point leaving the child area's grey."""
    pressed = time.monotonic()
    screen.key(key, *modifiers)
    seen, _ = screen.wait_until(point, lambda colour: colour != CHILD_AREA)
    return 1000.0 * (seen - pressed)


def close_active_figure(screen, point):
    screen.key("F4", CONTROL)
    screen.wait_until(point, lambda colour: colour == CHILD_AREA)


def open_all_figures(screen, origin):
    """F5, F7 and F3 in that order; Figure 1 ends on top, Figure 3 beside."""
    key_to_paint(screen, "F5", inside(origin, FIGURE2_SIZE))
    screen.key("F7")
    screen.key("F3")


def program_round(session, program, data_file):
    """One run of the program: start-up paint and memory, Figure 1 opened cold
    (and memory with it open) and again, Figure 2 cold, and memory with all
    three figures open."""
    started, paint = start_painted(session, program, data_file)
    try:
        result = {"paint_ms": paint, "rss_kib": settled_rss(started)}
        session.activate(program.title)
        screen = session.screen
        origin = child_area_origin(screen)
        table = inside(origin, FIGURE1_SIZE)
        result["f3_cold_ms"] = key_to_paint(screen, "F3", table)
        time.sleep(0.3)
        result["rss_f3_kib"] = procstat.rss_kib(started.pid)
        close_active_figure(screen, table)
        result["f3_again_ms"] = key_to_paint(screen, "F3", table)
        time.sleep(0.3)
        close_active_figure(screen, table)
        result["f5_cold_ms"] = key_to_paint(screen, "F5", inside(origin, FIGURE2_SIZE))
        close_active_figure(screen, inside(origin, FIGURE2_SIZE))
        open_all_figures(screen, origin)
        result["rss_figures_kib"] = settled_rss(started)
        return result
    finally:
        started.stop()


def floor_round(session, floor):
    started, paint = start_painted(session, floor, None)
    try:
        return {"paint_ms": paint, "rss_kib": settled_rss(started)}
    finally:
        started.stop()


def idle_round(session, target, data_file, figures, seconds):
    """CPU and wake-ups of a settled program over `seconds`."""
    started, _ = start_painted(session, target, data_file)
    try:
        if figures:
            session.activate(target.title)
            open_all_figures(session.screen, child_area_origin(session.screen))
        rss = settled_rss(started, 3.0)
        cpu, cpu_ticks, wakeups, threads_start = procstat.idle(started.pid, seconds)
        if not started.alive():
            raise RuntimeError(f"{target.name} ended while idling")
        return {"cpu_percent": cpu, "cpu_ticks_percent": cpu_ticks, "wakeups_per_s": wakeups,
                "rss_kib": rss, "threads_start": threads_start,
                "threads": procstat.threads(started.pid)}
    finally:
        started.stop()
