"""Starts the game against bad time servers, and plays it on a disk that is full.

It mounts a small disk, so it runs in a mount namespace of its own.
"""

import itertools
import socket
import subprocess
import sys
import tempfile
import threading
import time
from contextlib import contextmanager, suppress
from pathlib import Path

from game import SETTLING, Failure, Game, game_time, read_save, require, wait_for, worker, write_save

OK = b"HTTP/1.0 200 OK\r\n\r\n"
# The device's clock stands in for a bad server, and may be off by its time zone.
MOST_SECONDS_OFF = 15 * 3600


def slowly(pieces):
    for piece in pieces:
        time.sleep(0.5)
        yield piece


BAD_REPLIES = {
    "says nothing": slowly(itertools.repeat(b"")),
    "drips": slowly(itertools.chain([OK], itertools.repeat(b"1"))),
    "never stops": itertools.chain([OK], itertools.repeat(b"9" * 4096)),
    "hangs up": [],
    "speaks no HTTP": [bytes(range(256))],
    "fails": [b"HTTP/1.0 500 Sorry\r\n\r\n500"],
    "sends a page": [OK, b"<html>Please log in</html>"],
    "sends a huge number": [OK, b"9" * 40],
    "sends a negative number": [OK, b"-5000"],
}


@contextmanager
def server(reply):
    def serve():
        with suppress(OSError), listener.accept()[0] as connection:
            connection.recv(4096)
            asked.set()
            for piece in reply:
                connection.sendall(piece)

    asked = threading.Event()
    with socket.create_server(("127.0.0.1", 0)) as listener:
        threading.Thread(target=serve, daemon=True).start()
        yield f"http://127.0.0.1:{listener.getsockname()[1]}"
    require(asked.is_set(), "the game did not ask")


def bad_server(binary, folder, reply):
    with server(reply) as address, Game(binary, folder, "--time-server", address) as game:
        record = game.await_start()
        game.close()
    require(abs(record["saveTime"] - game_time()) < MOST_SECONDS_OFF, f"the time is {record['saveTime']}")


def fill(folder):
    with suppress(OSError), open(folder / "ballast", "wb", buffering=0) as ballast:
        while True:
            ballast.write(bytes(4096))


def disk_fills_in_play(binary, folder):
    with Game(binary, folder) as game:
        xp = game.await_start()["xp"]
        time.sleep(SETTLING)
        fill(folder)
        game.work(2)
        time.sleep(SETTLING)
        require(len(game.said()) == 1 and "disk is full" in game.said()[0], f"the game said {game.said()}")
        require(read_save(folder)["xp"] == xp, "the disk was not full")
        (folder / "ballast").unlink()
        wait_for(lambda: read_save(folder)["xp"] > xp, "the work was not saved when there was room again")
        fill(folder)
        game.work(1)
        game.close()


def disk_full_at_start(binary, folder):
    with Game(binary, folder) as game:
        game.await_start()
        game.close()
    fill(folder)
    with Game(binary, folder) as game:
        said = wait_for(game.said, "the game said nothing")
        require("disk is full" in said[0], f"the game said {said}")
        time.sleep(SETTLING)
        require(game.process.poll() in (None, 1), f"the game ended with {game.process.returncode}")


@contextmanager
def small_disk():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=2m", "none", folder], check=True)
        try:
            yield Path(folder)
        finally:
            subprocess.run(["umount", "--lazy", folder], check=True)


def survives(binary, name, hardship, *details):
    """After every hardship the same life must start again, without a complaint."""
    try:
        with small_disk() as folder:
            life = worker()
            write_save(folder, life)
            hardship(binary, folder, *details)
            (folder / "ballast").unlink(missing_ok=True)
            with Game(binary, folder) as game:
                resumed = game.await_start()
                require(not game.said(), f"the next start said {game.said()}")
            require(all(resumed[key] == life[key] for key in ("credits", "initTime")), "the life is lost")
    except Failure as failure:
        print(f"{name}: FAILED: {failure}", flush=True)
        return False
    print(f"{name}: survived", flush=True)
    return True


def main(binary):
    trials = [(f"the time server {name}", bad_server, reply) for name, reply in BAD_REPLIES.items()]
    trials += [("the disk fills in play", disk_fills_in_play), ("the disk is full at the start", disk_full_at_start)]
    return 0 if all([survives(binary, *trial) for trial in trials]) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
