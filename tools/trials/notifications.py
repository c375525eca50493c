"""Closes the game with a notification pending, and sees it arrive on the desktop after the game has gone.

The desktop is a bus of its own with dunst on it. Between two runs of the game one notifier, and only one, keeps the
list; the next start takes the list back, and when the bus goes the notifier goes with it.
"""

import os
import subprocess
import sys
import time
from pathlib import Path

from game import Failure, Game, require, run_trial, wait_for, worker, write_save

# A bus that starts no service by itself, so that dunst is the one we start.
BUS_CONFIG = """<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>
<policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
</busconfig>"""
# Three points short of full, at 0.15 a second: full in 20 s.
TIRED = {"energy": 177.5, "leisure": 2}
FULL_ENERGY = "Stamina is full!"


def notifiers(folder):
    """The notifiers that keep the list of this data folder."""
    found = []
    for process in Path("/proc").iterdir():
        try:
            keeps = os.readlink(process / "fd/0").startswith(str(folder / "notifications.json"))
            if keeps and (process / "comm").read_text() == "brisfolk-notify\n":
                found.append(int(process.name))
        except OSError:
            pass
    return found


def one_notifier(folder):
    return wait_for(lambda: len(notifiers(folder)) == 1 and notifiers(folder), "no notifier kept the list")


def no_notifier(folder, fault):
    wait_for(lambda: not notifiers(folder), fault)


class Desktop:
    """The bus and dunst, which end with the `with` block."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.shown = scratch / "shown"
        self.bus = self.dunst = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _start(self):
        (self.scratch / "bus.conf").write_text(BUS_CONFIG)
        address = self.scratch / "address"
        # The session lasts as long as its input is open.
        session = ["sh", "-c", f"echo $DBUS_SESSION_BUS_ADDRESS >{address}; cat"]
        self.bus = subprocess.Popen(
            ["dbus-run-session", f"--config-file={self.scratch / 'bus.conf'}", "--", *session],
            stdin=subprocess.PIPE,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        wait_for(lambda: address.exists() and address.read_text().endswith("\n"), "no bus")
        self.address = address.read_text().strip()
        env = os.environ | {"DBUS_SESSION_BUS_ADDRESS": self.address}
        with open(self.shown, "w") as log:
            self.dunst = subprocess.Popen(
                ["stdbuf", "-oL", "dunst", "-print"], stdout=log, stderr=subprocess.DEVNULL, env=env
            )
        try:
            subprocess.run(["gdbus", "wait", "--session", "org.freedesktop.Notifications"], env=env, timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure("dunst did not come onto the bus") from None

    def __exit__(self, *_):
        if self.dunst:
            self.dunst.terminate()
            self.dunst.wait()
        if self.bus:
            self.bus.stdin.close()
            self.bus.wait()

    def has_shown(self, text):
        return f": '{text}'" in self.shown.read_text()


def play(binary, scratch):
    folder = scratch / "data"
    folder.mkdir()
    write_save(folder, worker(**TIRED))
    with Desktop(scratch) as desktop:
        with Game(binary, folder, bus=desktop.address) as game:
            game.await_start()
            game.close()
        closed = time.monotonic()
        require(not desktop.has_shown(FULL_ENERGY), "the game showed what was due later")
        first = one_notifier(folder)

        wait_for(lambda: desktop.has_shown(FULL_ENERGY), "no notification arrived after the game had closed")
        require(time.monotonic() - closed > 10, "the notification came too early")
        # The free lottery ticket is still three days away.
        require(notifiers(folder) == first, "the notifier did not wait for the next one")

        with Game(binary, folder, bus=desktop.address) as game:
            game.await_start()
            no_notifier(folder, "the notifier went on beside the game")
            game.close()
        one_notifier(folder)
    no_notifier(folder, "the notifier outlived the desktop")


def main(binary):
    return run_trial("notifications", play, binary)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
