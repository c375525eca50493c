"""Plays the first minute of a new life with the mouse, closes the game, and finds the life again.

Only the save tells how far the game has come, so each move is repeated until it shows there. The spots are chosen
so that a tap that comes too early or too late does no harm.
"""

import sys
import time

from game import WORK_BUTTON, Game, read_save, require, run_trial, xdotool

CONTINUE_BUTTON = (150, 687)
# It ends the introduction, lies on the employment agency, and on the OK of the agency's answer.
AGENCY_AND_OK = (160, 505)
APPLY_BUTTON = (410, 175)
SECONDS_BETWEEN_TAPS = 0.2

TAPS = 20
UNIVERSITY_UNLOCKED = 3
LASTING = ("initTime", "sex", "position", "salary", "progress", "xp", "cash", "credits")


def tapping(game, *spots):
    def tap():
        for spot in spots:
            game.point_at(spot)
            xdotool("click", 1)
            time.sleep(SECONDS_BETWEEN_TAPS)

    return tap


def work_by_tapping(game, xp):
    game.await_save(lambda life: life.get("xp", 0) >= xp, "tapping earned nothing", tapping(game, WORK_BUTTON))


def begin_life(game):
    game.await_save(lambda life: life.get("sex"), "no avatar was made", tapping(game, CONTINUE_BUTTON))
    game.await_save(lambda life: life.get("salary"), "no job was taken", tapping(game, AGENCY_AND_OK, APPLY_BUTTON))
    work_by_tapping(game, TAPS)
    xdotool("mousedown", 1)
    game.await_save(lambda life: life["progress"] == UNIVERSITY_UNLOCKED, "holding did not earn $20")
    xdotool("mouseup", 1)


def play(binary, folder):
    with Game(binary, folder) as game:
        begin_life(game)
        game.close()
        require(not game.said(), f"the game said {game.said()}")
    left = read_save(folder)
    require(left["cash"] >= 20, f"only ${left['cash']} were saved")

    with Game(binary, folder) as game:
        resumed = game.await_start()
        for name in LASTING:
            require(resumed[name] == left[name], f"{name} was {left[name]} and is {resumed[name]}")
        work_by_tapping(game, left["xp"] + 1)
        game.close()
        require(not game.said(), f"the next start said {game.said()}")


def main(binary):
    return run_trial("first minute", play, binary)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
