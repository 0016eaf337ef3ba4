# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the running program through the accessibility tree, as a screen
reader would. Import after XSession has set the session bus in os.environ."""

import time

import pyatspi


def application(name="orbalis", pid=None, timeout=20.0):
    """The running program's root; with pid, that process's and no earlier
    run's, whose entry the registry may still hold."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is None or app.name != name:
                continue
            if pid is None or app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    raise RuntimeError(f"no accessible application {name!r}")


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, name=None, role=None, description=None, timeout=10.0):
    deadline = time.monotonic() + timeout
    while True:
        for child in descendants(node):
            if name is not None and child.name != name:
                continue
            if role is not None and child.getRoleName() != role:
                continue
            if description is not None and child.description != description:
                continue
            return child
        if time.monotonic() > deadline:
            raise RuntimeError(f"nothing named {name!r} with role {role!r}")
        time.sleep(0.1)


def centre(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return node.name


def focused(node):
    """The node under node that has the keyboard focus, or None."""
    for child in descendants(node):
        if child.getState().contains(pyatspi.STATE_FOCUSED):
            return child
    return None


def press(node, action="Press"):
    """Runs a node's action by name, as a screen reader does."""
    names = action_names(node)
    if action not in names:
        raise RuntimeError(f"{node.name!r} has no {action!r} action, only {names}")
    node.queryAction().doAction(names.index(action))


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(index) for index in range(actions.nActions)]


class Listener:
    """Hears events on the accessibility bus, as a screen reader does. The
    events arrive through GLib's main loop, which heard() turns."""

    def __init__(self, *event_types):
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        self.event_types = event_types
        self.events = []
        for event_type in event_types:
            pyatspi.Registry.registerEventListener(self._hear, event_type)

    def _hear(self, event):
        source = event.source
        self.events.append((event.type, source.name if source else None,
                            source.getRoleName() if source else None, event.detail1))

    def pump(self):
        """Takes the events that have arrived, without waiting for more."""
        while self.context.iteration(False):
            pass

    def heard(self, event_type, name, role, detail=None):
        self.pump()
        return any(kind == event_type and source == name and source_role == role
                   and (detail is None or detail1 == detail)
                   for kind, source, source_role, detail1 in self.events)

    def hears_within(self, seconds, event_type, name, role, detail=None):
        """Whether the event arrives before the deadline, looked for as events come."""
        deadline = time.monotonic() + seconds
        while not self.heard(event_type, name, role, detail):
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.02)
        return True

    def close(self):
        for event_type in self.event_types:
            pyatspi.Registry.deregisterEventListener(self._hear, event_type)


def dump(node, depth=0):
    """The tree under node as lines: role, name, description, states, actions."""
    states = sorted(pyatspi.stateToString(state) for state in node.getState().getStates()
                    if state in (pyatspi.STATE_FOCUSED, pyatspi.STATE_SELECTED,
                                 pyatspi.STATE_SELECTABLE, pyatspi.STATE_FOCUSABLE))
    line = "  " * depth + f"[{node.getRoleName()}] {node.name!r}"
    if node.description:
        line += f" description={node.description!r}"
    if states:
        line += " states=" + ",".join(states)
    actions = action_names(node)
    if actions:
        line += " actions=" + ",".join(actions)
    lines = [line]
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            lines.extend(dump(child, depth + 1))
    return lines
