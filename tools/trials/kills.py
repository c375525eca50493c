"""Kills the game at random moments, while the work button is held and around a new career."""

import random
import statistics
import sys
import tempfile
import time
from collections import Counter
from pathlib import Path

from game import SETTLING, WORK_BUTTON, Failure, Game, read_save, require, worker, write_save, xdotool

MOST_SECONDS_LOST = 1
SECONDS_BETWEEN_TAPS = 0.5
NEW_CAREER_BUTTON = (240, 563)
AVATAR_BUTTON = (240, 687)


def click(game, spot, action="click"):
    game.point_at(spot)
    xdotool(action, 1)
    return time.monotonic()


def kill_at_work(game, before):
    """Each kind of kill answers what the disk held, and the age of the oldest deed that it did not."""
    pressed = click(game, WORK_BUTTON, "mousedown")
    time.sleep(random.uniform(0, 3))
    killed = game.kill()
    taps = read_save(game.folder)["xp"] - before["xp"]
    return "at work", killed - (pressed + taps * SECONDS_BETWEEN_TAPS)


def kill_at_new_career(game, _):
    # Half of the kills fall into the few milliseconds in which the lives are exchanged.
    began = click(game, NEW_CAREER_BUTTON)
    made = None
    if random.random() < 0.5:
        time.sleep(random.expovariate(1 / 0.02))
    else:
        time.sleep(SETTLING)
        made = click(game, AVATAR_BUTTON)
        time.sleep(random.uniform(0, 1.5))
    killed = game.kill()

    saved = read_save(game.folder)
    if saved.get("xp"):
        return "old life", killed - began
    if saved.get("sex"):
        return "new life", 0
    return "between lives", killed - made if made else 0


def trial(binary, folder, record, kill):
    write_save(folder, record)
    with Game(binary, folder) as game:
        game.await_start()
        time.sleep(SETTLING)
        game.require_running()
        outcome, lost = kill(game, record)
    left = read_save(folder)
    # An empty record differs from the next start's only by its time, which is in whole seconds.
    time.sleep(2)

    with Game(binary, folder) as game:
        resumed = game.await_start()
        require(not game.said(), f"the next start said {game.said()}")
    for name in ("xp", "sex"):
        require((resumed.get(name) or None) == (left.get(name) or None), f"the next start changed {name}")
    require(resumed["credits"] == record["credits"], f"{resumed['credits']} gems of {record['credits']} are left")
    require(lost <= MOST_SECONDS_LOST, f"{lost:.2f} s are gone ({outcome})")
    return outcome, max(lost, 0)


def main(binary, count):
    outcomes, losses = Counter(), []
    for number in range(1, count + 1):
        gems = random.randrange(1, 100_000)
        if number % 2:
            record, kill = worker(credits=gems), kill_at_work
        else:
            record, kill = worker(credits=gems, cash=-1e6), kill_at_new_career
        try:
            with tempfile.TemporaryDirectory() as folder:
                outcome, lost = trial(binary, Path(folder), record, kill)
            print(f"kill {number}: {outcome}, {lost:.2f} s gone", flush=True)
            losses.append(lost)
        except Failure as failure:
            outcome = "FAILED"
            print(f"kill {number}: FAILED: {failure}", flush=True)
        outcomes[outcome] += 1
    print(", ".join(f"{outcome} {times}" for outcome, times in sorted(outcomes.items())))
    if losses:
        print(f"seconds gone: median {statistics.median(losses):.2f}, most {max(losses):.2f}")
    return 1 if outcomes["FAILED"] else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 10))
