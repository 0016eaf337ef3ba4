#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind pupil hears: the built program under the real screen reader,
Orca, worked with real keys through X, and what Orca says after each key
checked against what the pupil must hear.

Exit status 0 when every step is heard as it should be, 1 when one is not,
77 (a skip) when this machine has no Orca."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "smoke"))

from screenreader import ScreenReader, missing_parts, private_home  # noqa: E402
from xsession import Failed, XSession  # noqa: E402

SKIP = 77
FRAME = "Orbalis - manager"
DECIMAL_SIGNS = {"en_US": ".", "en_GB": ".", "C": ".", "sv_SE": ",", "de_DE": ","}


class Step:
    """Keys pressed, then what Orca must say before it falls silent. `heard`
    phrases are matched in the step's speech; "{d}" stands for the decimal
    sign of the user's language. With `tab_until`, Tab is pressed after the
    keys until Orca has said that phrase. `numbers` asks that every number
    with a fraction be given with the user's decimal sign, so that a voice of
    the user's language reads it as a decimal."""

    def __init__(self, title, keys, heard, tab_until=None, numbers=False, at_most=None):
        self.title = title
        self.keys = keys
        self.heard = heard
        self.tab_until = tab_until
        self.numbers = numbers
        self.at_most = at_most or {}


STEPS = [
    Step("F3 opens Figure 1", ["F3"],
         ["Figure 1 - Orbalis", "H push button", "Hydrogen, atomic number 1, nonmetal"]),
    Step("o finds oxygen", ["o"], ["O push button", "Oxygen, atomic number 8, nonmetal"]),
    Step("Space selects oxygen", ["space"], ["Oxygen", "8", "15{d}9994", "Gas"], numbers=True),
    Step("Tab to Add", [], ["Add atomic masses push button"], tab_until="Add atomic masses"),
    Step("Space adds oxygen", ["space"], ["15{d}9994"], numbers=True),
    Step("Space adds oxygen again", ["space"], ["31{d}9988"], numbers=True),
    Step("Tab to Clear", [], ["Sum of atomic masses, 31{d}9988", "Clear push button"],
         tab_until="Clear", numbers=True),
    Step("Space clears the sum", ["space"], ["Sum of atomic masses"]),
    Step("F5 opens Figure 2", ["F5"],
         ["Figure 2- Properties of Free Atoms",
          "Hydrogen, symbol H, atomic number 1, relative atomic mass 1{d}00794, "
          "atomic radius 31", "configuration"],
         numbers=True, at_most={"Properties of Free Atoms": 2}),
    Step("Down to helium", ["Down"],
         ["Helium, symbol He, atomic number 2, relative atomic mass 4{d}002602, "
          "atomic radius 28", "configuration"],
         numbers=True),
    Step("F7 opens Figure 3, read to its end", ["F7"],
         ["Figure 3 - General connections",
          "Electronegativity generally increases with the group number and decreases with "
          "the period number.",
          "An arrow up the periods: electronegativity grows towards the lower period numbers.",
          "Atomic radius generally increase with the period number and decrease with the "
          "group number.",
          "An arrow down the periods: the atomic radius grows with the period number."],
         tab_until="Atomic radius generally increase"),
    Step("F12 shows About", ["F12"],
         ["About Orbalis...", "Orbalis:", "Version number: 0.1", "Last Updated: 1998-11-29",
          "E-mail: orbalis@example.org", "OK push button"]),
]
MOST_TABS = 6


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", required=True, help="folder holding the shipped econf.db")
    parser.add_argument("--log", required=True, help="file for Orca's whole debug log")
    parser.add_argument("--speech", help="file for what Orca said at each step")
    parser.add_argument("--locale", default="en_US.UTF-8",
                        help="the program's regional settings")
    return parser.parse_args()


def flat(utterances):
    return " ".join(" ".join(said.split()) for said in utterances)


def faults_in(step, utterances, decimal):
    speech = flat(utterances)
    faults = [f"not heard: {phrase.format(d=decimal)!r}" for phrase in step.heard
              if " ".join(phrase.format(d=decimal).split()) not in speech]
    for phrase, most in step.at_most.items():
        if speech.count(phrase) > most:
            faults.append(f"{phrase!r} said {speech.count(phrase)} times, more than {most}")
    if step.numbers:
        other = "," if decimal == "." else "."
        for number in re.findall(r"\d+" + re.escape(other) + r"\d+", speech):
            faults.append(f"{number!r} is not a decimal in the user's language")
    return faults


def run_step(session, reader, step):
    """Presses the step's keys and returns what Orca said until it fell silent."""
    mark = reader.log.mark()
    for key in step.keys:
        session.key(key)
    if step.keys:
        reader.log.settle(mark)
    tabs = 0
    while step.tab_until and step.tab_until not in flat(reader.log.since(mark)) \
            and tabs < MOST_TABS:
        tab = reader.log.mark()
        session.key("Tab")
        tabs += 1
        reader.log.settle(tab)
    return reader.log.since(mark)


def start_program(session, arguments, reader, folder):
    """Starts the program in `folder` and waits until Orca has said its frame.
    Its errors go to a file, which a pipe nobody reads would block."""
    shutil.copy(os.path.join(arguments.data, "econf.db"), folder)
    # Data folders that do not exist, so an installed copy of the data file
    # cannot stand in for the one in the working folder.
    nowhere = os.path.join(folder, "no-data-folders")
    env = dict(session.env)
    env.update({"LC_ALL": arguments.locale, "LANG": arguments.locale,
                "XDG_DATA_HOME": os.path.join(nowhere, "home"),
                "XDG_DATA_DIRS": os.path.join(nowhere, "system")})
    mark = reader.log.mark()
    with open(os.path.join(folder, "errors.txt"), "w") as errors:
        program = subprocess.Popen([os.path.abspath(arguments.program)], cwd=folder, env=env,
                                   stdout=subprocess.DEVNULL, stderr=errors)
    window = session.find_window(FRAME)
    session.run(["xdotool", "windowactivate", "--sync", window], check=False)
    reader.log.wait_to_hear(mark, FRAME)
    reader.log.settle(mark)
    return program


def ended(program, folder):
    """Why the program is no longer running, or None while it runs."""
    if program.poll() is None:
        return None
    with open(os.path.join(folder, "errors.txt"), encoding="utf-8", errors="replace") as errors:
        return f"the program ended with status {program.returncode}: {errors.read()[-500:]}"


def report(title, keys, reader, mark, faults, out):
    """Prints what Orca said at one step; `out` gets its log's own lines."""
    heading = f"== {title}" + (f" ({' '.join(keys)})" if keys else "")
    lines = [heading] + [f"   {said!r}" for said in reader.log.since(mark)]
    lines += [f"   FAULT {fault}" for fault in faults]
    print("\n".join(lines), flush=True)
    if out:
        out.write("\n".join([heading, *reader.log.entries_since(mark), ""]) + "\n")


def walk(session, reader, arguments, folder, out):
    """Runs the steps against a newly started program; returns how many failed."""
    decimal = DECIMAL_SIGNS[arguments.locale.split(".")[0]]
    program = start_program(session, arguments, reader, folder)
    report("start", [], reader, 0, [], out)
    failures = 0
    try:
        for step in STEPS:
            mark = reader.log.mark()
            faults = faults_in(step, run_step(session, reader, step), decimal)
            why = ended(program, folder)
            faults += [why] if why else []
            failures += bool(faults)
            report(step.title, step.keys, reader, mark, faults, out)
            if why:
                return failures + len(STEPS) - STEPS.index(step) - 1
    finally:
        if program.poll() is None:
            program.kill()
        program.wait()
    return failures


def main():
    arguments = parse_arguments()
    if arguments.locale.split(".")[0] not in DECIMAL_SIGNS:
        print(f"FAIL: no decimal sign known for {arguments.locale}; known: {', '.join(DECIMAL_SIGNS)}")
        return 1
    missing = missing_parts()
    if missing:
        print(f"SKIP: the screen reader cannot run here: no {', '.join(missing)}")
        return SKIP
    home = private_home()
    folder = tempfile.mkdtemp(prefix="orbalis-orca-")
    out = open(arguments.speech, "w", encoding="utf-8") if arguments.speech else None
    try:
        with XSession() as session:
            # Orca's own messages and voice are English; speech-dispatcher ends
            # on a locale the C library lacks, and Qt needs none installed.
            session.env.update({"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"})
            with ScreenReader(session, home, arguments.log) as reader:
                failures = walk(session, reader, arguments, folder, out)
    except Failed as error:
        print(f"FAIL: {error}")
        return 1
    finally:
        if out:
            out.close()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(home, ignore_errors=True)
    print(f"{len(STEPS) - failures} steps heard as they should be, {failures} not"
          f" (Orca's log: {arguments.log})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
