# SPDX-License-Identifier: GPL-3.0-or-later
"""A Wayland session for driving the built program as a user would.

weston runs with its X11 backend inside Xvfb: its output is one X window, so
xdotool's keys and clicks reach the compositor as a user's would, and
`import` photographs what it shows. The program talks Wayland alone
(QT_QPA_PLATFORM=wayland), and its accessibility tree travels the same
private D-Bus session as under X.

A Wayland client does not know where its windows lie on the output, so the
accessibility tree gives places relative to each window. Where weston put a
window, and where its content begins inside Qt's own decoration, comes from
weston's scene graph (its debug protocol, `weston-debug scene-graph`)."""

import os
import re
import shutil
import subprocess

from xsession import Failed, XSession, wait_for

SOCKET = "wayland-orbalis"
# No panel, so that a maximised window has the whole output; no animations,
# so that a window is where it ends up as soon as it is shown.
SETTINGS = """[core]
idle-time=0
[shell]
panel-position=none
locking=false
startup-animation=none
close-animation=none
background-color=0xff606060
"""
QT_WAYLAND_PLUGIN = "qt6/plugins/platforms/libqwayland-generic.so"


def missing():
    """What this machine lacks for a Wayland session, or None."""
    if shutil.which("weston") is None or shutil.which("weston-debug") is None:
        return "weston is not installed"
    folders = ("/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib")
    if not any(os.path.exists(os.path.join(folder, QT_WAYLAND_PLUGIN)) for folder in folders):
        return "Qt's Wayland platform plugin (qt6-wayland) is not installed"
    return None


class View:
    """One window as weston shows it, in the output's coordinates."""

    VIEW = re.compile(r"\tView \d+ \(role (\S+), PID (\d+), .*?(?:top-level window '(.*)' of .*)?, 0x[0-9a-f]+\):$")
    BOX = re.compile(r"\((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")

    def __init__(self, role, pid, title):
        self.role, self.pid, self.title = role, int(pid), title
        self.box = self.content = None

    @classmethod
    def parse(cls, scene):
        views = []
        for line in scene.splitlines():
            match = cls.VIEW.match(line)
            if match:
                views.append(cls(*match.groups()))
                continue
            if not views:
                continue
            box = cls.BOX.search(line)
            if line.startswith("\t\tposition:") and box:
                views[-1].box = views[-1].content = tuple(map(int, box.groups()))
            elif line.startswith("\t\t[opaque:") and box:
                # Qt marks its content opaque and its decoration not: the
                # content's corner is where the window's own coordinates begin.
                views[-1].content = tuple(map(int, box.groups()))
        return views


class WaylandSession(XSession):
    """scale is weston's output scale, a whole number in weston 10."""

    def __init__(self, width=1280, height=1024, scale=1):
        super().__init__(width, height)
        self.width, self.height, self.scale = width, height, scale

    def _start_window_manager(self):
        reason = missing()
        if reason:
            raise Failed(reason)
        settings = os.path.join(self.runtime, "weston.ini")
        with open(settings, "w", encoding="utf-8") as file:
            file.write(SETTINGS)
        self.log = os.path.join(self.runtime, "weston.log")
        self.processes.append(subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--debug",
             f"--width={self.width // self.scale}", f"--height={self.height // self.scale}",
             f"--scale={self.scale}", f"--socket={SOCKET}", f"--config={settings}",
             f"--log={self.log}"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: os.path.exists(os.path.join(self.runtime, SOCKET)), what="weston's socket")
        output = wait_for(lambda: self.run(["xdotool", "search", "--class", "weston"], check=False),
                          what="weston's window").split()[0]
        self.env["WAYLAND_DISPLAY"] = SOCKET
        self.env["QT_QPA_PLATFORM"] = "wayland"
        self.run(["xdotool", "windowfocus", "--sync", output])
        # weston's X11 backend moves its pointer by the X pointer's steps, not
        # to its place, and stops it at the output's edges: a step from the far
        # corner to the near one leaves both pointers in the near corner, and
        # from there they go together.
        self.run(["xdotool", "mousemove", "--sync", str(self.width - 1), str(self.height - 1)])
        self.run(["xdotool", "mousemove", "--sync", "0", "0"])

    def move_pointer(self, x, y):
        """Moves the pointer and waits until weston has drawn its arrow there."""
        super().move_pointer(x, y)

        def drawn():
            scene = self.run(["weston-debug", "scene-graph"])
            cursor = re.search(r"role wl_pointer-cursor.*\n\t\tposition: " + View.BOX.pattern, scene)
            if cursor is None or "repaint status: no repaint" not in scene:
                return False
            left, top, right, bottom = (int(value) * self.scale for value in cursor.groups())
            return left <= x < right and top <= y < bottom
        wait_for(drawn, 5, f"weston's pointer at {x},{y}")

    def views(self):
        scene = self.run(["weston-debug", "scene-graph"])
        return [view for view in View.parse(scene) if view.role == "xdg_toplevel"]

    def _view(self, title):
        return next((view for view in self.views() if view.title == title), None)

    def find_window(self, name, timeout=20.0):
        """The window's title, once weston shows it and it has the keyboard:
        weston gives a new window the keyboard by itself, but a key sent
        before Qt has heard so goes nowhere."""
        wait_for(lambda: self._view(name), timeout, f"window {name!r}")
        wait_for(lambda: self._has_keyboard(name), timeout, f"window {name!r} to have the keyboard")
        return name

    def _has_keyboard(self, name):
        import accessible
        import pyatspi
        app = accessible.application(pid=self.started[-1].pid)
        return any(window is not None and window.name == name
                   and window.getState().contains(pyatspi.STATE_ACTIVE)
                   for window in (app.getChildAtIndex(i) for i in range(app.childCount)))

    def has_window(self, name):
        return self._view(name) is not None

    # Qt 6.4's decoration gives every window minimise and maximise buttons:
    # message boxes draw their own title bars instead.
    boxes_draw_title_bars = True

    def box_frame_fault(self, name):
        """Qt's own decoration round the named box's content, or None."""
        view = self._view(name)
        if view is None:
            raise Failed(f"weston shows no window {name!r}")
        return None if view.box == view.content else f"{view.box} round the content {view.content}"

    def activate(self, window):
        """find_window has waited for the keyboard already."""

    def window_geometry(self, window):
        view = self._view(window)
        if view is None:
            raise Failed(f"weston shows no window {window!r}")
        left, top, right, bottom = (value * self.scale for value in view.content)
        return left, top, right - left, bottom - top

    def on_screen(self, node):
        """A node's box in the X screen's pixels: its window's content corner,
        as weston places it, plus the node's place in the window, stretched by
        the program's own scale factor (QT_SCALE_FACTOR, or a forced DPI), which
        the accessibility tree leaves out."""
        import pyatspi
        window = node
        while window.parent is not None and window.parent.getRoleName() != "application":
            window = window.parent
        view = self._view(window.name)
        if view is None:
            raise Failed(f"weston shows no window {window.name!r}")
        # Qt 6.4's window coordinates come out wrong in height; its screen
        # coordinates are the window's own on Wayland, from its corner.
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        corner = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        factor = (view.content[2] - view.content[0]) / corner.width

        def across(offset, origin):
            return round((origin + offset * factor) * self.scale)
        left = across(extents.x - corner.x, view.content[0])
        top = across(extents.y - corner.y, view.content[1])
        return (left, top, across(extents.x - corner.x + extents.width, view.content[0]) - left,
                across(extents.y - corner.y + extents.height, view.content[1]) - top)
