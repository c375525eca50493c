"""The real binary on the X display, and its save as an outsider reads it."""

import json
import os
import shutil
import signal
import sqlite3
import subprocess
import tempfile
import time
from contextlib import closing
from pathlib import Path

SCRAMBLER_KEY = "k7#Town"  # as in cmake/Settings.cmake
DIGITS = "0123456789abcdefghijklmnopqrst"
TIME_SERVER_EPOCH = 1548975600
CBOR_LONG_TEXT = b"\x7a"
# Seconds that anything may take on a busy machine.
PATIENCE = 60
# The splash fades, and a popup drops in.
SETTLING = 1.5

WORK_BUTTON = (240, 773)


class Failure(Exception):
    pass


def require(holds, fault):
    if not holds:
        raise Failure(fault)


def run_trial(name, play, binary):
    """Plays a trial in a folder of its own, says how it went and answers the exit code."""
    try:
        with tempfile.TemporaryDirectory() as folder:
            play(binary, Path(folder))
    except Failure as failure:
        print(f"{name}: FAILED: {failure}")
        return 1
    print(f"{name}: passed")
    return 0


def wait_for(answer, fault):
    deadline = time.monotonic() + PATIENCE
    while not (value := answer()):
        require(time.monotonic() < deadline, fault)
        time.sleep(0.05)
    return value


def game_time():
    return int(time.time()) - TIME_SERVER_EPOCH


def worker(**changes):
    """A life with the tutorial behind it, whose every tap on the work button earns one point of experience."""
    now = game_time()
    life = {"_v": 1, "saveTime": now, "initTime": now - 7200, "sex": "m", "progress": 18, "xp": 1000}
    return life | {"cash": 1000, "eduLevel": 2, "position": "a|2|0", "salary": 1.5, "credits": 777} | changes


def _mix(codes):
    return [code ^ ord(SCRAMBLER_KEY[index % len(SCRAMBLER_KEY)]) for index, code in enumerate(codes)]


def write_save(folder, record):
    text = "\x01".join(DIGITS[code // 30] + DIGITS[code % 30] for code in _mix(json.dumps(record).encode()))
    value = CBOR_LONG_TEXT + len(text).to_bytes(4, "big") + text.encode()
    with closing(sqlite3.connect(folder / "storage.db")) as database, database:
        database.execute("CREATE TABLE storage(object TEXT, key TEXT, value BLOB, PRIMARY KEY(object, key))")
        database.execute("INSERT INTO storage VALUES('Brisfolk', 'player', ?)", [value])


def read_save(folder):
    """Reads a copy, so that recovering from a kill is left to the game."""
    with tempfile.TemporaryDirectory() as copy:
        for name in ("storage.db", "storage.db-wal"):
            if (folder / name).exists():
                shutil.copy(folder / name, copy)
        with closing(sqlite3.connect(Path(copy) / "storage.db")) as database:
            (value,) = database.execute("SELECT value FROM storage WHERE key = 'player'").fetchone()
    length_bytes = {0x78: 1, 0x79: 2, 0x7A: 4}.get(value[0], 0)
    return json.loads(bytes(_mix(int(piece, 30) for piece in value[1 + length_bytes :].split(b"\x01"))))


def peek_at_save(folder):
    """Empty while there is no record yet, and when the copy was made in the middle of a write."""
    try:
        return read_save(folder)
    except (sqlite3.DatabaseError, FileNotFoundError, TypeError):
        return {}


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True).stdout.strip()


class Game:
    """One run of the game, which is killed when its `with` block ends."""

    def __init__(self, binary, folder, *options, bus="disabled:"):
        """Without a `bus` of its own, whoever runs this gets no notification."""
        self.folder = folder
        self._record_before = peek_at_save(folder)
        self._output = tempfile.TemporaryFile("a+")
        # No sound.
        quiet = {"SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy", "DBUS_SESSION_BUS_ADDRESS": bus}
        command = [binary, "--data-dir", folder, "--size", "480x854", *options]
        self.process = subprocess.Popen(command, stderr=self._output, env=os.environ | quiet)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.kill()
        xdotool("mouseup", 1)

    def said(self):
        """The game's own lines on standard error."""
        self._output.seek(0)
        return [line.strip() for line in self._output if line.startswith("brisfolk:")]

    def require_running(self):
        require(self.process.poll() is None, f"the game ended with {self.process.returncode}: {self.said()}")

    def await_save(self, wanted, fault, meanwhile=lambda: None):
        """Answers the first saved record that is `wanted`."""

        def saved():
            self.require_running()
            record = peek_at_save(self.folder)
            if record and wanted(record):
                return record
            meanwhile()
            return None

        return wait_for(saved, fault)

    def await_start(self):
        """Answers the record that the start has saved."""
        return self.await_save(lambda record: record != self._record_before, "the game did not start")

    def point_at(self, spot):
        window = wait_for(lambda: xdotool("search", "--onlyvisible", "--pid", self.process.pid), "no window")
        xdotool("mousemove", "--window", window, *spot)

    def work(self, seconds):
        self.point_at(WORK_BUTTON)
        xdotool("mousedown", 1, "sleep", seconds, "mouseup", 1)

    def kill(self):
        """Answers the moment."""
        self.process.kill()
        moment = time.monotonic()
        self.process.wait()
        return moment

    def close(self):
        self.require_running()
        self.process.send_signal(signal.SIGTERM)
        wait_for(lambda: self.process.poll() is not None, "the game would not close")
        require(self.process.returncode == 0, f"the game closed with {self.process.returncode}")
