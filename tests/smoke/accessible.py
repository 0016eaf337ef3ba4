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
