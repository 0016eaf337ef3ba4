#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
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
# The steps a Wayland session repeats: the frame, a click on every tile, the
# adder, each figure, the About box and the ways the program ends.
WAYLAND_STEPS = ("frame_starts_maximised_and_exits", "every_tile_shows_its_element",
                 "adder_sums_water_under_sv_SE", "figure2_lists_the_data_file",
                 "figure3_and_about", "bad_data_file_missing")
SKIPPED = 77
CLASS_WORDS = {"Metal": "metal", "Metalloid": "metalloid", "Nonmetal": "nonmetal"}


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", required=True, help="folder holding the shipped econf.db")
    parser.add_argument("--out", required=True, help="folder for the screenshots")
    parser.add_argument("--tree", required=True,
                        help="file for the accessibility tree of the frame with the figures open")
    parser.add_argument("--wayland", action="store_true",
                        help="run the main steps under a Wayland compositor instead of X")
    return parser.parse_args()


class Run:
    """One run of the program in a working folder of its own."""

    def __init__(self, session, arguments, locale="C.UTF-8", data_file=True, environment=None):
        self.session = session
        self.folder = tempfile.mkdtemp(prefix="orbalis-smoke-")
        if data_file is True:
            shutil.copy(os.path.join(arguments.data, "econf.db"), self.folder)
        elif data_file is not None:
            data_file(self.folder)
        # Data folders that do not exist, so an installed copy of the data file
        # cannot stand in for the one a run leaves out.
        nowhere = os.path.join(self.folder, "no-data-folders")
        self.process = session.start(arguments.program, self.folder,
                                     {"LC_ALL": locale, "LANG": locale,
                                      "XDG_DATA_HOME": os.path.join(nowhere, "home"),
                                      "XDG_DATA_DIRS": os.path.join(nowhere, "system"),
                                      **(environment or {})})
        self.window = session.find_window(FRAME)
        session.activate(self.window)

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


def figure(session, title):
    import accessible
    app = accessible.application(pid=session.started[-1].pid)
    return app, accessible.find(app, name=title, role="frame")


def shoot_figure(session, arguments, node, name):
    x, y, width, height = session.on_screen(node)
    whole = os.path.join(arguments.out, name + "-screen.png")
    session.screenshot(whole)
    session.run(["convert", whole, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                 os.path.join(arguments.out, name + ".png")])


def click_node(session, node):
    x, y, width, height = session.on_screen(node)
    session.click(x + width // 2, y + height // 2)


def catalogue_rows():
    """The elements as the design lists them, written out apart from the
    catalogue's source: number, symbol, name, mass, state and class."""
    table = os.path.join(os.path.dirname(__file__), "..", "data", "elements.tsv")
    with open(table, encoding="utf-8") as text:
        return [tuple(line.rstrip("\n").split("\t")) for line in text][1:]


def every_tile_shows_its_element(session, arguments):
    import accessible
    rows = catalogue_rows()
    if len(rows) != 111:
        raise Failed(f"read {len(rows)} catalogue rows")
    run = Run(session, arguments, locale="sv_SE.UTF-8")
    session.key("F3")
    app, table = figure(session, "Figure 1 - Orbalis")
    tiles = [node for node in accessible.descendants(table)
             if node.getRoleName() == "push button" and node.description]
    if len(tiles) != 111:
        raise Failed(f"found {len(tiles)} tiles")
    colours = {"Metal": (224, 224, 224), "Metalloid": (192, 192, 255), "Nonmetal": (255, 192, 128)}
    by_name = {}
    for number, symbol, name, mass, state, kind in rows:
        by_name.setdefault((symbol, name), []).append((number, mass, state, kind))
    for tile in tiles:
        click_node(session, tile)
        candidates = by_name[(tile.name, tile.description.split(",")[0])]
        def shown():
            texts = {node.name for node in accessible.descendants(table) if node.getRoleName() == "label"}
            for number, mass, state, kind in candidates:
                if {number, mass, state, tile.description.split(",")[0]} <= texts:
                    return (number, kind)
            return None
        number, kind = wait_for(shown, 5, f"the panel to show {tile.name} {tile.description}")
        if number == "8":
            nr = accessible.find(table, name="8", role="label")
            x, y, width, height = session.on_screen(nr)
            colour = session.pixel(x + 2, y + 2)
            if colour != colours[kind]:
                raise Failed(f"the panel shows {colour} for oxygen, not {colours[kind]}")
            shoot_figure(session, arguments, table, "figure1")
            session.screenshot(os.path.join(arguments.out, "figure1-frame.png"))
    run.exit_from_menu()


def adder_sums_water(locale, expected):
    def step(session, arguments):
        import accessible
        run = Run(session, arguments, locale=locale)
        session.key("F3")
        app, table = figure(session, "Figure 1 - Orbalis")
        add = accessible.find(table, name="Add atomic masses", role="push button")
        hydrogen = accessible.find(table, name="H", role="push button")
        oxygen = accessible.find(table, name="O", role="push button")
        for node in (hydrogen, add, add, oxygen, add):
            click_node(session, node)
        # Read as static text named with the sum, which has no text of its own
        # for a screen reader to ask a word of.
        sum_box = sum_box_of(table)
        wait_for(lambda: sum_box.name == f"Sum of atomic masses, {expected}", 5,
                 f"the sum {expected!r} (reads {sum_box.name!r})")
        try:
            sum_box.queryText()
            raise Failed("the sum box offers a text interface")
        except NotImplementedError:
            pass
        run.exit_from_menu()
    step.__name__ = f"adder_sums_water_under_{locale.split('.')[0]}"
    return step


def sum_box_of(table):
    import accessible
    for node in accessible.descendants(table):
        if node.getRoleName() == "label" and node.name.startswith("Sum of atomic masses, "):
            return node
    raise Failed("no sum box read as text")


def focused_name(table):
    import accessible
    node = accessible.focused(table)
    return node.name if node is not None else None


def tab_into_table(session, table):
    """Tabs from wherever the focus is until the table's one stop, hydrogen, has it."""
    for _ in range(6):
        if focused_name(table) == "H":
            break
        session.key("Tab")
    wait_for(lambda: focused_name(table) == "H", 3, "Tab to reach hydrogen")


def keyboard_alone_selects_oxygen(session, arguments):
    import accessible
    run = Run(session, arguments)
    session.key("F3")
    app, table = figure(session, "Figure 1 - Orbalis")
    tab_into_table(session, table)
    for key, expected in (("Right", "He"), ("Left", "H"), ("Down", "Li")):
        session.key(key)
        wait_for(lambda: focused_name(table) == expected, 3, f"{key} to reach {expected}")
    session.key(*["Right"] * 5)
    wait_for(lambda: focused_name(table) == "O", 3, "the arrows to reach oxygen")
    session.key("space")
    # The mass is read with the user's decimal sign (C's point), shown with a comma.
    expected = {"Atomic number": "8", "Symbol": "O", "Atomic mass": "15.9994",
                "Name": "Oxygen", "State at STP": "Gas"}
    for description, text in expected.items():
        label = accessible.find(table, role="label", description=description)
        wait_for(lambda: label.name == text, 3, f"{description} to read {text!r} (reads {label.name!r})")
    session.key("ctrl+F4")
    # The View menu's entry bears the same name: look for the window alone.
    wait_for(lambda: not any(node.name == "Figure 1 - Orbalis" and node.getRoleName() == "frame"
                             for node in accessible.descendants(app)),
             5, "Ctrl+F4 to close Figure 1")
    run.exit_from_menu()


def clipboard(session):
    return session.run(["xclip", "-o", "-selection", "clipboard"], check=False)


def set_clipboard(session, text):
    import subprocess
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text, text=True,
                   env=session.env, check=True)


def screen_reader_presses_oxygen_and_copies(session, arguments):
    """What a screen reader user does: press a tile by its action, hear the
    panel change, and copy the element and the sum."""
    import accessible
    run = Run(session, arguments, locale="sv_SE.UTF-8")
    session.key("F3")
    app, table = figure(session, "Figure 1 - Orbalis")
    oxygen = accessible.find(table, name="O", role="push button")
    boron = accessible.find(table, name="B", role="push button")
    if oxygen.description != "Oxygen, atomic number 8, nonmetal":
        raise Failed(f"oxygen's tile is described as {oxygen.description!r}")
    listener = accessible.Listener("object:property-change:accessible-name",
                                   "object:property-change:accessible-description",
                                   "object:state-changed:selected",
                                   "object:state-changed:showing")
    try:
        # The program hears of a new listener on the bus a little later: press
        # boron until its selection is heard, then oxygen.
        def boron_heard():
            accessible.press(boron)
            return listener.hears_within(0.3, "object:state-changed:selected", "B",
                                         "push button", 1)
        wait_for(boron_heard, 10, "the selection of boron on the bus")
        listener.events.clear()
        accessible.press(oxygen)
        for text in ("O", "8", "15,9994", "Oxygen", "Gas"):
            wait_for(lambda: listener.heard("object:property-change:accessible-name", text, "label"),
                     5, f"the panel's {text!r} on the bus (heard {listener.events})")
        wait_for(lambda: listener.heard("object:property-change:accessible-description",
                                        "Info panel", "filler"), 5, "the panel's colour on the bus")
        wait_for(lambda: listener.heard("object:state-changed:selected", "O", "push button", 1), 5,
                 "oxygen selected on the bus")
        wait_for(lambda: listener.heard("object:state-changed:selected", "B", "push button", 0), 5,
                 "boron no longer selected on the bus")
        import pyatspi
        if not oxygen.getState().contains(pyatspi.STATE_SELECTED):
            raise Failed("oxygen's tile does not say it is selected")
        if boron.getState().contains(pyatspi.STATE_SELECTED):
            raise Failed("boron's tile still says it is selected")
        # What a screen reader speaks of it: the panel's facts, shown as a notification.
        wait_for(lambda: listener.heard("object:state-changed:showing",
                                        "Oxygen, atomic number 8, atomic mass 15,9994, Gas",
                                        "notification", 1), 5,
                 f"the panel's facts as a notification (heard {listener.events})")

        session.key("ctrl+c")
        wait_for(lambda: clipboard(session) == "8\tO\tOxygen\t15,9994\tGas", 5,
                 f"the element on the clipboard (has {clipboard(session)!r})")
        accessible.press(accessible.find(table, name="Add atomic masses", role="push button"))
        sum_box = sum_box_of(table)
        wait_for(lambda: sum_box.name == "Sum of atomic masses, 15,9994", 5, "the sum after Add")
        wait_for(lambda: listener.heard("object:state-changed:showing",
                                        "Sum of atomic masses, 15,9994", "notification", 1), 5,
                 f"the new sum as a notification (heard {listener.events})")
    finally:
        listener.close()

    session.key("ctrl+shift+c")
    wait_for(lambda: clipboard(session) == "15,9994", 5,
             f"the sum on the clipboard (has {clipboard(session)!r})")

    # The sum box lets the mouse through to the window; its context menu copies the sum.
    set_clipboard(session, "nothing yet")

    def windows():
        found = session.run(["xdotool", "search", "--onlyvisible", "--pid", str(run.process.pid)],
                            check=False)
        return set(found.split()) if found else set()
    before = windows()
    session.run(["xdotool", "mousemove", "--sync", *map(str, accessible.centre(sum_box)),
                 "click", "3"])
    # Qt keeps a popup menu out of the accessibility tree: wait for its window
    # and choose from it as one sees it.
    wait_for(lambda: windows() - before, 5, "the sum box's menu")
    session.key("Down", "Return")
    wait_for(lambda: clipboard(session) == "15,9994", 5,
             f"the sum copied from its menu (has {clipboard(session)!r})")

    # The menu key, with the focus in the table, offers the element first.
    before = windows()
    session.key("Menu")
    wait_for(lambda: windows() - before, 5, "the menu key's menu")
    session.key("Down", "Return")
    wait_for(lambda: clipboard(session) == "8\tO\tOxygen\t15,9994\tGas", 5,
             f"the element copied from the menu key's menu (has {clipboard(session)!r})")
    run.exit_from_menu()


def typing_finds_iron(session, arguments):
    run = Run(session, arguments)
    session.key("F3")
    app, table = figure(session, "Figure 1 - Orbalis")
    tab_into_table(session, table)
    session.key("f", "e")
    wait_for(lambda: focused_name(table) == "Fe", 3, f"f, e to reach iron (at {focused_name(table)})")
    run.exit_from_menu()


def tree_names_everything(session, arguments):
    """Writes the frame's accessibility tree with the three figures open and
    reads it as a screen reader would."""
    import accessible
    rows = {number: (symbol, name, kind) for number, symbol, name, mass, state, kind
            in catalogue_rows()}
    run = Run(session, arguments)
    session.key("F3")
    app, table = figure(session, "Figure 1 - Orbalis")
    session.key("F5")
    figure(session, "Figure 2- Properties of Free Atoms")
    session.key("F7")
    figure(session, "Figure 3 - General connections")
    oxygen = accessible.find(table, name="O", role="push button")
    accessible.press(oxygen)
    import pyatspi
    wait_for(lambda: oxygen.getState().contains(pyatspi.STATE_SELECTED), 5, "oxygen selected")
    with open(arguments.tree, "w", encoding="utf-8") as tree:
        tree.write("\n".join(accessible.dump(app)) + "\n")

    # Oxygen, pressed, says it is selected.
    expected = {f"{name}, atomic number {number}, {CLASS_WORDS[kind]}"
                + (", selected" if number == "8" else "")
                for number, (symbol, name, kind) in rows.items()}
    tiles = [node for node in accessible.descendants(table) if node.description in expected]
    described = {node.description for node in tiles}
    if len(tiles) != 111 or described != expected:
        raise Failed(f"{len(tiles)} tiles described; missing {sorted(expected - described)[:5]}")
    for tile in tiles:
        if tile.getRoleName() != "push button" or "Press" not in accessible.action_names(tile):
            raise Failed(f"the tile {tile.name!r} is a {tile.getRoleName()} without Press")

    def walk(node, captions):
        name, role = node.name, node.getRoleName()
        if name and name in captions:
            raise Failed(f"a {role} is named {name!r}, after a caption around it")
        if role == "panel" and name:
            captions = captions | {name}
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                walk(child, captions)
    for title in ("Figure 1 - Orbalis", "Figure 2- Properties of Free Atoms",
                  "Figure 3 - General connections"):
        walk(accessible.find(app, name=title, role="frame"), frozenset())

    accessible.find(app, name="Elements", role="list")
    for name in ("Periodic table with electronegativity arrows",
                 "Periodic table with atomic radius arrows"):
        picture = accessible.find(app, name=name, role="image")
        if "arrow" not in picture.description:
            raise Failed(f"the picture {name!r} does not say what its arrows say")
    unnamed = [node.getRoleName() for node in accessible.descendants(table)
               if not node.name and node.getRoleName() not in ("filler", "panel")]
    if unnamed:
        raise Failed(f"unnamed objects in Figure 1: {unnamed}")
    run.exit_from_menu()


def one_application_under_the_gtk3_theme(session, arguments):
    """Under Qt's gtk3 platform theme, which Qt picks itself on GNOME and XFCE
    and which loads GTK, the process is one application to assistive tools:
    Qt's, with the program in it."""
    import accessible
    import pyatspi
    run = Run(session, arguments,
              environment={"QT_QPA_PLATFORMTHEME": "gtk3", "XDG_CURRENT_DESKTOP": "GNOME"})
    pid = run.process.pid
    accessible.application(pid=pid)
    with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as maps:
        if "libgtk-3" not in maps.read():
            raise Failed("the gtk3 platform theme did not load GTK (qt6-gtk-platformtheme?)")

    def applications():
        desktop = pyatspi.Registry.getDesktop(0)
        found = []
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == pid:
                found.append(f"{app.name} ({app.get_toolkit_name()}, {app.childCount} children)")
        return found
    # GTK registers its own as the theme loads it, before Qt's is on the bus.
    found = applications()
    if len(found) != 1 or "(Qt," not in found[0]:
        raise Failed(f"the program is {len(found)} applications: {found}")
    figure(session, "Orbalis - manager")
    run.exit_from_menu()


def figure2_lists_the_data_file(session, arguments):
    import accessible
    run = Run(session, arguments)
    session.key("F5")
    app, listing = figure(session, "Figure 2- Properties of Free Atoms")
    rows = accessible.find(listing, role="list")
    wait_for(lambda: rows.childCount == 111, 5, f"111 rows (has {rows.childCount})")
    shoot_figure(session, arguments, listing, "figure2")
    run.exit_from_menu()


def close_box_alone(session, title):
    """The window system frames the message box with nothing that minimises
    or maximises it. Where the box draws its own title bar, returns the bar
    and its close box, once that is seen to be the bar's only button."""
    fault = session.box_frame_fault(title)
    if fault:
        raise Failed(f"the window system frames {title!r} with more than a close box: {fault}")
    if not session.boxes_draw_title_bars:
        return None, None
    import accessible
    app = accessible.application(pid=session.started[-1].pid)
    box = wait_for(lambda: next((node for node in (app.getChildAtIndex(i) for i in range(app.childCount))
                                 if node is not None and node.name == title), None), 5, f"the box {title!r}")
    bar = accessible.find(box, name="Title bar")
    buttons = [node.name for node in accessible.descendants(bar) if node.getRoleName() == "push button"]
    if buttons != ["Close"]:
        raise Failed(f"the title bar of {title!r} has the buttons {buttons}")
    return bar, accessible.find(bar, name="Close", role="push button")


def close_by_close_box(session, title):
    """Closes the box as its close box does: a click on the box's own, or the
    window manager's close."""
    bar, close = close_box_alone(session, title)
    if close is None:
        session.run(["wmctrl", "-F", "-c", title])
    else:
        click_node(session, close)


def drag_by_title_bar(session, title, bar):
    """The box's own title bar moves it, by the window system's own move."""
    window = session.find_window(title)
    before = session.window_geometry(window)
    x, y, width, height = session.on_screen(bar)
    session.move_pointer(x + width // 4, y + 10)
    session.run(["xdotool", "mousedown", "1"])
    for step in range(1, 5):
        session.move_pointer(x + width // 4 + 15 * step, y + 10 + 10 * step)
    session.run(["xdotool", "mouseup", "1"])
    wait_for(lambda: session.window_geometry(window)[:2] == (before[0] + 60, before[1] + 40), 5,
             f"the drag to move {title!r} from {before[:2]} (at {session.window_geometry(window)[:2]})")


def figure3_and_about(session, arguments):
    run = Run(session, arguments)
    session.key("F7")
    app, trends = figure(session, "Figure 3 - General connections")
    shoot_figure(session, arguments, trends, "figure3")
    session.key("F12")
    box = session.find_window("About Orbalis...")
    session.screenshot(os.path.join(arguments.out, "about.png"), window="root")
    bar, close = close_box_alone(session, "About Orbalis...")
    if bar is not None:
        drag_by_title_bar(session, "About Orbalis...", bar)
    close_by_close_box(session, "About Orbalis...")
    wait_for(lambda: not session.has_window("About Orbalis..."), 5, "the About box to close")
    session.key("F12")
    session.find_window("About Orbalis...")
    session.key("Escape")
    wait_for(lambda: not session.has_window("About Orbalis..."), 5, "the About box to close")
    run.exit_from_menu()


def outlines_whole_at(factor):
    """Every tile's border and the info panel's outline, on the screen at a
    scale factor, with ink from corner to corner."""
    def step(session, arguments):
        import accessible
        import outlines
        run = Run(session, arguments, environment={"QT_SCALE_FACTOR": factor})
        session.key("F3")
        app, table = figure(session, "Figure 1 - Orbalis")
        boxes = [node for node in accessible.descendants(table)
                 if node.getRoleName() == "push button" and node.description]
        boxes.append(accessible.find(table, name="Info panel"))
        click_node(session, accessible.find(table, name="O", role="push button"))
        wait_for(lambda: accessible.find(table, role="label", description="Symbol").name == "O", 5,
                 "the panel to show oxygen")
        # The pointer's arrow on the status strip, so that it hides no edge.
        x, y, width, height = session.on_screen(accessible.find(app, name=FRAME, role="frame"))
        session.move_pointer(x + width - 20, y + height - 5)
        path = os.path.join(arguments.out, f"figure1-at-{factor}.png")
        session.screenshot(path)
        shot = outlines.Screenshot(path)
        broken = {node.name: found for node in boxes
                  if (found := outlines.gaps(shot, session.on_screen(node)))}
        if len(boxes) != 112 or broken:
            raise Failed(f"{len(boxes)} outlines; gaps in {len(broken)}: "
                         + "; ".join(f"{name} {found[:3]}" for name, found in list(broken.items())[:5]))
        run.exit_from_menu()
    step.__name__ = f"outlines_whole_at_{factor}"
    return step


def bad_data_file(label, make, message, by_close_box=False):
    def step(session, arguments):
        run = Run(session, arguments, data_file=make)
        session.key("F5")
        session.find_window("Orbalis")
        session.screenshot(os.path.join(arguments.out, f"message-{label}.png"))
        if by_close_box:
            close_by_close_box(session, "Orbalis")
        else:
            session.key("Return")
        status, errors = run.finish()
        if status == 0:
            raise Failed(f"ended with status 0 on {label}")
        if message not in errors:
            raise Failed(f"no {message!r} in {errors!r}")
    step.__name__ = f"bad_data_file_{label}"
    return step


def write(name, content):
    def make(folder):
        with open(os.path.join(folder, name), "wb") as file:
            file.write(content)
    return make


def program_windows(session, process):
    found = session.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                        check=False)
    return set(found.split()) if found else set()


def open_menu_with(session, process, key):
    """Presses key and returns the place of the popup menu it opens. Qt keeps a
    popup menu out of the accessibility tree: it is found as a new window."""
    before = program_windows(session, process)
    session.key(key)
    opened = wait_for(lambda: program_windows(session, process) - before, 5,
                      f"{key} to open a menu")
    x, y, width, height = session.window_geometry(sorted(opened)[0])
    return x, y


def menu_keys_open_the_copy_menu_at_the_focus(session, arguments):
    """The Menu key and Shift+F10, as real keys, open the same menu at the
    middle of the control that has the focus."""
    import accessible
    run = Run(session, arguments, locale="sv_SE.UTF-8")
    session.key("F3")
    app, table = figure(session, "Figure 1 - Orbalis")
    tab_into_table(session, table)
    session.key("space")
    symbol = accessible.find(table, role="label", description="Symbol")
    wait_for(lambda: symbol.name == "H", 3, "Space to select hydrogen")
    for control in ("H", "General properties"):
        if control != "H":
            session.key("Tab")
            wait_for(lambda: focused_name(table) == control, 3, f"Tab to reach {control}")
        x, y = accessible.centre(accessible.focused(table))
        places = {}
        for key in ("Menu", "shift+F10"):
            set_clipboard(session, "nothing yet")
            places[key] = open_menu_with(session, run.process, key)
            session.key("Down", "Return")
            wait_for(lambda: clipboard(session).startswith("1\tH\tHydrogen\t"), 5,
                     f"{key}'s menu at {control} to copy hydrogen (has {clipboard(session)!r})")
        if places["Menu"] != places["shift+F10"]:
            raise Failed(f"at {control} the Menu key's menu opens at {places['Menu']}, "
                         f"Shift+F10's at {places['shift+F10']}")
        mx, my = places["shift+F10"]
        if abs(mx - x) > 1 or abs(my - y) > 1:
            raise Failed(f"at {control} the menu opens at {places['shift+F10']}, not at the "
                         f"middle of the control ({x}, {y})")
    run.exit_from_menu()


def ctrl_w_closes_the_active_figure(session, arguments):
    import accessible
    run = Run(session, arguments)
    for key, title in (("F3", "Figure 1 - Orbalis"), ("F7", "Figure 3 - General connections")):
        session.key(key)
        app, window = figure(session, title)
        session.key("ctrl+w")
        wait_for(lambda: not any(node.name == title and node.getRoleName() == "frame"
                                 for node in accessible.descendants(app)),
                 5, f"Ctrl+W to close {title}")
    run.exit_from_menu()


def closing_with_the_menu_open(what):
    """Figure 1's context menu up, then the frame closed by the window
    manager (as a logout closes it) or the figure by a screen reader's press
    of Close: the program goes on, or ends with status 0."""
    def step(session, arguments):
        import accessible
        run = Run(session, arguments)
        session.key("F3")
        app, table = figure(session, "Figure 1 - Orbalis")
        click_node(session, accessible.find(table, name="O", role="push button"))
        symbol = accessible.find(table, role="label", description="Symbol")
        wait_for(lambda: symbol.name == "O", 3, "the click to select oxygen")
        open_menu_with(session, run.process, "Menu")
        if what == "frame":
            session.run(["wmctrl", "-F", "-c", FRAME])
            status, errors = run.finish()
            if status != 0:
                raise Failed(f"closing the frame under the menu ended with status {status}: "
                             f"{errors[-500:]}")
            return
        accessible.press(accessible.find(table, name="Close", role="push button"))
        wait_for(lambda: not any(node.name == "Figure 1 - Orbalis" and node.getRoleName() == "frame"
                                 for node in accessible.descendants(app)),
                 5, "the press of Close to close Figure 1")
        if run.process.poll() is not None:
            raise Failed(f"the program ended with status {run.process.returncode}")
        wait_for(lambda: len(program_windows(session, run.process)) == 1, 5,
                 "the menu to go with its figure")
        run.exit_from_menu()
    step.__name__ = f"closing_the_{what}_with_the_menu_open"
    return step


def broken_standard_error_still_shows_the_box(session, arguments):
    """As `orbalis 2>&1 | true` starts it: the failure's line goes to a pipe
    nobody reads, and the box still shows and ends the program with status 1."""
    import subprocess
    folder = tempfile.mkdtemp(prefix="orbalis-smoke-")
    nowhere = os.path.join(folder, "no-data-folders")
    env = dict(session.env, XDG_DATA_HOME=os.path.join(nowhere, "home"),
               XDG_DATA_DIRS=os.path.join(nowhere, "system"))
    read_end, write_end = os.pipe()
    process = subprocess.Popen([arguments.program], cwd=folder, env=env,
                               stdout=write_end, stderr=write_end)
    os.close(write_end)
    os.close(read_end)
    session.started.append(process)
    try:
        window = session.find_window(FRAME)
        session.run(["xdotool", "windowactivate", "--sync", window], check=False)
        session.key("F5")
        session.find_window("Orbalis")
        session.key("Return")
        process.wait(20)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    if process.returncode != 1:
        raise Failed(f"ended with status {process.returncode}, not 1")


def failure_box_shows_when_descriptors_run_out(session, arguments):
    """The program's limit of descriptors lowered to what it holds once
    Figure 1 is open: F5 cannot open the data file, and the box that says so
    still shows, from the descriptors kept for it, and ends with status 1."""
    run = Run(session, arguments)
    with open(f"/proc/{run.process.pid}/maps") as maps:
        if "libubsan" in maps.read():
            # The sanitizer's check of a type takes a pipe, which a spent limit
            # does not give: it would report the check itself.
            print("  (not under the sanitizers, whose checks need descriptors of their own)")
            run.exit_from_menu()
            return
    session.key("F3")
    figure(session, "Figure 1 - Orbalis")
    held = len(os.listdir(f"/proc/{run.process.pid}/fd"))
    session.run(["prlimit", "--pid", str(run.process.pid), f"--nofile={held}:"])
    session.key("F5")
    try:
        session.find_window("Orbalis")
    finally:
        session.key("Return")
        status, errors = run.finish()
    if status != 1 or "Too many open files: econf.db" not in errors:
        raise Failed(f"ended with status {status}: {errors[-1500:]}")


def main():
    arguments = parse_arguments()
    os.makedirs(arguments.out, exist_ok=True)
    steps = [
        frame_starts_maximised_and_exits,
        every_tile_shows_its_element,
        adder_sums_water("sv_SE.UTF-8", "18,01528"),
        adder_sums_water("en_US.UTF-8", "18.01528"),
        keyboard_alone_selects_oxygen,
        screen_reader_presses_oxygen_and_copies,
        typing_finds_iron,
        tree_names_everything,
        one_application_under_the_gtk3_theme,
        figure2_lists_the_data_file,
        figure3_and_about,
        bad_data_file("missing", None, "File not found: econf.db", by_close_box=True),
        bad_data_file("directory", lambda folder: os.mkdir(os.path.join(folder, "econf.db")), "econf.db"),
        bad_data_file("odd_fields", write("econf.db", b'"a","b"\r\n"c"\r\n'),
                      "Input past end of file: econf.db"),
        menu_keys_open_the_copy_menu_at_the_focus,
        ctrl_w_closes_the_active_figure,
        closing_with_the_menu_open("frame"),
        closing_with_the_menu_open("figure"),
        broken_standard_error_still_shows_the_box,
        failure_box_shows_when_descriptors_run_out,
    ]
    session_type = XSession
    if arguments.wayland:
        import waylandsession
        reason = waylandsession.missing()
        if reason:
            print(f"SKIP the Wayland pass: {reason}")
            return SKIPPED
        session_type = waylandsession.WaylandSession
        steps = [step for step in steps if step.__name__ in WAYLAND_STEPS] + [outlines_whole_at("1.25")]
    failures = 0
    with session_type() as session:
        os.environ["DISPLAY"] = session.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = session.env["DBUS_SESSION_BUS_ADDRESS"]
        for step in steps:
            try:
                step(session, arguments)
                print(f"PASS {step.__name__}")
            except Exception as error:  # one step's failure must not hide the others
                failures += 1
                print(f"FAIL {step.__name__}: {error}")
            finally:
                session.end_leftovers()
    print(f"{len(steps) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
