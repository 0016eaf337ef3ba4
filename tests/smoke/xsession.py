# SPDX-License-Identifier: GPL-3.0-or-later
"""A real X session for driving the built program as a user would.

Xvfb gives the display, openbox the window manager (without one X gives no
window the keyboard focus and nothing is maximised), a private D-Bus session
carries the accessibility tree, and xdotool types and clicks."""

import os
import re
import shutil
import subprocess
import tempfile
import time


class Failed(Exception):
    pass


def wait_for(predicate, timeout=20.0, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise Failed(f"timed out waiting for {what}")


class XSession:
    def __init__(self, width=1280, height=1024):
        self.size = f"{width}x{height}x24"
        self.processes = []
        self.started = []
        self.env = dict(os.environ)

    def __enter__(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size, "-nolisten", "tcp"],
            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            raise Failed("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.runtime = tempfile.mkdtemp(prefix="orbalis-xdg-")
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        self._start_dbus()
        self._start_window_manager()
        return self

    def _start_window_manager(self):
        self.processes.append(subprocess.Popen(
            ["openbox", "--sm-disable"], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: "window id" in (self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False) or ""), what="openbox")

    def _start_dbus(self):
        output = subprocess.run(
            ["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
            env=self.env, capture_output=True, text=True, check=True).stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = output[0]
        self.dbus_pid = int(output[1])
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env["NO_AT_BRIDGE"] = "0"
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if os.path.exists(launcher):
            self.processes.append(subprocess.Popen(
                [launcher, "--launch-immediately"], env=self.env,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            wait_for(self._accessibility_bus_up, what="the accessibility bus")

    def _accessibility_bus_up(self):
        """Whether the launcher owns its name on the session bus; asked without
        starting the service, so that no second launcher is activated."""
        reply = self.run(["dbus-send", "--session", "--print-reply",
                          "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                         check=False)
        return reply is not None and "boolean true" in reply

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        try:
            os.kill(self.dbus_pid, 15)
        except (OSError, AttributeError):
            pass
        shutil.rmtree(self.runtime, ignore_errors=True)
        return False

    def run(self, command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise Failed(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout.strip() if result.returncode == 0 else None

    def start(self, program, cwd, extra_env=None):
        env = dict(self.env)
        env.update(extra_env or {})
        process = subprocess.Popen([program], cwd=cwd, env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.started.append(process)
        return process

    def end_leftovers(self):
        """Kills what a failed step left running, so that the next step starts clean."""
        for process in self.started:
            if process.poll() is None:
                process.kill()
                process.wait()
        self.started.clear()

    def find_window(self, name, timeout=20.0):
        def search():
            out = self.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], check=False)
            return out.split()[0] if out else None
        return wait_for(search, timeout, f"window {name!r}")

    def has_window(self, name):
        return self.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                        check=False) is not None

    # Message boxes keep the window manager's frame under X.
    boxes_draw_title_bars = False

    def box_frame_fault(self, name):
        """What the named box asks the window manager for beyond its title and
        close box, as its Motif hints say, or None. (openbox adds minimise and
        maximise buttons to every dialog whatever the hints say.)"""
        window = self.find_window(name)
        out = self.run(["xprop", "-id", window, "-notype", "_MOTIF_WM_HINTS"])
        hints = re.search(r"_MOTIF_WM_HINTS = (.*)", out)
        if hints is None:
            return "no Motif hints, so every button"
        flags, functions, decorations = (int(field, 0) for field in hints.group(1).split(", ")[:3])
        minimise_or_maximise = (flags & 1 and functions & 0x19) or (flags & 2 and decorations & 0x61)
        return out if minimise_or_maximise else None

    def activate(self, window):
        self.run(["xdotool", "windowactivate", "--sync", window], check=False)

    def on_screen(self, node):
        """A node's box on the screen, as (x, y, width, height)."""
        import pyatspi
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.x, extents.y, extents.width, extents.height

    def window_geometry(self, window):
        out = self.run(["xdotool", "getwindowgeometry", "--shell", window])
        values = dict(line.split("=", 1) for line in out.splitlines())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "60", *keys])

    def type_text(self, text):
        self.run(["xdotool", "type", "--delay", "40", text])

    def move_pointer(self, x, y):
        self.run(["xdotool", "mousemove", "--sync", str(x), str(y)])

    def click(self, x, y):
        self.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"])

    def screenshot(self, path, window="root"):
        self.run(["import", "-window", window, path])

    def pixel(self, x, y):
        """The colour at a screen point, as (red, green, blue)."""
        out = self.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8",
                        "txt:-"])
        last = out.splitlines()[-1]
        numbers = last.split("(")[1].split(")")[0].split(",")
        return tuple(int(float(n)) for n in numbers[:3])
