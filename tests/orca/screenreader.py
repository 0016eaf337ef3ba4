# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's screen reader, Orca, running in an X session, and what it speaks.

Speech goes through speech-dispatcher to its dummy output module, which plays
nothing (its sound goes to ALSA's null device), and Orca's debug log records
every utterance as a "SPEECH OUTPUT" entry. Orca writes that log through a
buffered file, so the log is handed a pseudo-terminal: Python flushes a
terminal at every line, and each utterance can be read as soon as it is made.

Orca allows one copy of itself per user on the whole machine, found by its
process name: two runs of this harness wait for each other on a lock file, and
an Orca started by anyone else under the same user is a failure, never ended."""

import fcntl
import os
import pty
import re
import shutil
import subprocess
import tempfile
import threading
import time
import tty

from xsession import Failed, wait_for

LOCK = os.path.join(tempfile.gettempdir(), "orbalis-orca-test.lock")
SPEECH = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '")
CONTINUATION = " " * 18
# The echo of a key is logged with a blank before the voice: "'space ' {...}".
KEY_ECHO = re.compile(r".*' \{.*\}$")
# What follows the quoted text: a voice's name and its settings, as
# "'{'established': False}", "' voice=uppercase {...}" or, in flat review,
# "'[{'established': False}]".
VOICE_TAIL = re.compile(r"'( voice=\S+)?\s*(\[?\{.*\}\]?)?\s*$", re.DOTALL)

SPEECHD_CONF = """\
LogLevel 4
LogDir "{log_dir}"
DefaultModule dummy
AddModule "dummy" "sd_dummy" ""
AudioOutputMethod "alsa"
AudioALSADevice "null"
"""


def missing_parts():
    """What this machine lacks to run the screen reader, or an empty list."""
    missing = [name for name in ("orca", "speech-dispatcher", "pgrep") if not shutil.which(name)]
    if not os.path.exists("/usr/lib/speech-dispatcher-modules/sd_dummy"):
        missing.append("speech-dispatcher's dummy module")
    return missing


def private_home():
    """A home and XDG folders of the run's own, set before the session starts
    so that everything in it, Orca above all, meets no user's settings."""
    home = tempfile.mkdtemp(prefix="orbalis-orca-home-")
    for variable, folder in (("HOME", ""), ("XDG_CONFIG_HOME", ".config"),
                             ("XDG_DATA_HOME", ".local/share"), ("XDG_CACHE_HOME", ".cache"),
                             ("XDG_STATE_HOME", ".local/state")):
        path = os.path.join(home, folder)
        os.makedirs(path, exist_ok=True)
        os.environ[variable] = path
    return home


def other_orcas():
    """The pids of the Orcas this user runs, found as Orca finds them."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True).stdout
    return [int(pid) for pid in found.split()]


def utterance_of(entry):
    """The spoken text of one SPEECH OUTPUT entry, its lines joined."""
    text = SPEECH.sub("", entry[0]) + "".join(
        "\n" + line[len(CONTINUATION):] for line in entry[1:])
    tail = VOICE_TAIL.search(text)
    return text[:tail.start()] if tail else text


class SpokenLog:
    """Orca's debug log as it is written: kept whole in a file for reading
    later, and its utterances kept in order as they come."""

    def __init__(self, path):
        self.path = path
        self.master, self.slave = pty.openpty()
        tty.setraw(self.slave)
        self.terminal = os.ttyname(self.slave)
        self.utterances = []
        self.entries = []
        self.echoes = []
        self.times = []
        self.lock = threading.Lock()
        self.running = True
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        import select
        pending = ""
        entry = None
        with open(self.path, "w", encoding="utf-8") as copy:
            while self.running:
                ready, _, _ = select.select([self.master], [], [], 0.1)
                if not ready:
                    continue
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:
                    break
                text = chunk.decode("utf-8", errors="replace")
                copy.write(text)
                copy.flush()
                lines = (pending + text).split("\n")
                pending = lines.pop()
                for line in lines:
                    # An entry ends where the next line is not one of its own.
                    if entry is not None and line.startswith(CONTINUATION):
                        entry.append(line)
                        continue
                    if entry is not None:
                        self._add(entry)
                        entry = None
                    if SPEECH.match(line):
                        entry = [line]

    def _add(self, entry):
        with self.lock:
            self.utterances.append(utterance_of(entry))
            self.entries.append("\n".join(entry))
            self.echoes.append(bool(KEY_ECHO.match(entry[-1])))
            self.times.append(time.monotonic())

    def mark(self):
        with self.lock:
            return len(self.utterances)

    def since(self, mark):
        with self.lock:
            return list(self.utterances[mark:])

    def entries_since(self, mark):
        """The log's own lines for what was said since `mark`."""
        with self.lock:
            return list(self.entries[mark:])

    def last_time(self):
        with self.lock:
            return self.times[-1] if self.times else 0.0

    def settle(self, mark, quiet=1.2, first=10.0, most=30.0):
        """Waits until Orca has said something more than the echo of a key (or
        `first` seconds have passed), then until it has been silent for
        `quiet` seconds; returns what it said since `mark`."""
        start = time.monotonic()
        while time.monotonic() - start < most:
            with self.lock:
                answered = any(not echo for echo in self.echoes[mark:])
            now = time.monotonic()
            if (answered or now - start >= first) and now - max(self.last_time(), start) >= quiet:
                break
            time.sleep(0.05)
        return self.since(mark)

    def wait_to_hear(self, mark, phrase, timeout=30.0):
        return wait_for(lambda: any(phrase in said for said in self.since(mark)), timeout,
                        f"Orca to say {phrase!r} (said {self.since(mark)})")

    def close(self):
        self.running = False
        self.reader.join(2)
        os.close(self.master)
        os.close(self.slave)


class ScreenReader:
    """speech-dispatcher and Orca started in `session`, which must have been
    made after private_home() so that both read the run's own folders."""

    def __init__(self, session, home, log_path, extra_env=None):
        self.session = session
        self.home = home
        self.log_path = log_path
        self.env = dict(session.env)
        self.env.update(extra_env or {})
        self.processes = []
        self.lock_file = None
        self.log = None

    def __enter__(self):
        try:
            self._take_lock()
            others = other_orcas()
            if others:
                raise Failed(f"another Orca runs for this user (pid {', '.join(map(str, others))});"
                             " Orca allows one per user, so this test cannot run beside it")
            self._start_speech_dispatcher()
            self._start_orca()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _take_lock(self):
        self.lock_file = open(LOCK, "w")
        deadline = time.monotonic() + 600
        while True:
            try:
                fcntl.flock(self.lock_file, fcntl.LOCK_EX | fcntl.LOCK_NB)
                return
            except BlockingIOError:
                if time.monotonic() > deadline:
                    raise Failed(f"another run of the screen-reader test holds {LOCK}")
                time.sleep(1)

    def _start_speech_dispatcher(self):
        config = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        self.speechd_log = os.path.join(self.home, "speech-dispatcher")
        os.makedirs(self.speechd_log, exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF.format(log_dir=self.speechd_log))
        # Where Orca's client looks for it.
        socket_folder = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher")
        os.makedirs(socket_folder, exist_ok=True)
        socket = os.path.join(socket_folder, "speechd.sock")
        with open(os.path.join(self.speechd_log, "output.txt"), "w") as output:
            process = subprocess.Popen(
                ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                 "--log-dir", self.speechd_log, "--socket-path", socket],
                env=self.env, stdout=output, stderr=subprocess.STDOUT)
        self.processes.append(process)

        def up():
            if process.poll() is not None:
                raise Failed("speech-dispatcher ended at start: "
                             + self._tail(os.path.join(self.speechd_log, "speech-dispatcher.log"))
                             + self._tail(os.path.join(self.speechd_log, "output.txt")))
            return os.path.exists(socket)
        wait_for(up, 20, "speech-dispatcher's socket")

    def _start_orca(self):
        self.log = SpokenLog(self.log_path)
        process = subprocess.Popen(["orca", "--debug-file", self.log.terminal], env=self.env,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.processes.append(process)

        def ready():
            if process.poll() is not None:
                raise Failed(f"Orca ended at start: {process.stdout.read().strip()}")
            return any("Screen reader on" in said for said in self.log.since(0))
        wait_for(ready, 60, "Orca to say it is on")

        def through_speech_dispatcher():
            with open(self.log_path, encoding="utf-8") as log:
                text = log.read()
            if "Speech Dispatcher service failed to connect" in text:
                raise Failed("Orca found no speech-dispatcher: see " + self.log_path)
            return "SPEECH DISPATCHER: Speaking" in text
        wait_for(through_speech_dispatcher, 10, "Orca to speak through speech-dispatcher")

    @staticmethod
    def _tail(path):
        try:
            with open(path, encoding="utf-8", errors="replace") as log:
                return "".join(log.readlines()[-5:]).strip()
        except OSError:
            return "(no log)"

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes.clear()
        if self.log is not None:
            self.log.close()
        if self.lock_file is not None:
            self.lock_file.close()
        return False
