#!/usr/bin/python3
"""Renders the game's sounds into assets/sounds/: all of them, or those named on the command line."""

import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

import synth
from signals import RATE, faded, filtered, frames, gain, loudness

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "sounds"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

THEME_LOUDNESS = -19
JINGLE_LOUDNESS = -19
CEILING = -2  # dBFS; leaves room for what the encoder adds


def perform(score):
    """A score as the sound font plays it, with the room's echo after its last note."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        remarks = subprocess.check_output(["abc2midi", score, "-o", midi], text=True)
        if "Error" in remarks or "Warning" in remarks:
            sys.exit(f"{score}:\n{remarks}")
        subprocess.run(["fluidsynth", "-niq", "-g", "0.5", "-r", str(RATE), "-C", "0",
                        "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.4",
                        "-o", "synth.reverb.level=0.6", "-o", "synth.reverb.width=0.9",
                        "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi], check=True)
        signal = np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
    return filtered(signal, lambda f: f**2 / (f**2 + 30**2))


def composed(name):
    return perform(HERE / "scores" / f"{name}.abc")


def trimmed(signal, floor, fall):
    """Without the silence before it and the tail that lies `floor` dB under its peak."""
    level = np.abs(signal).max(axis=1)
    heard = np.flatnonzero(level > level.max() * gain(floor))
    return faded(signal[max(0, heard[0] - frames(0.002)):heard[-1]], 0.002, fall)


def looped(signal, beats, tempo):
    """Exactly that many beats, with what rings on after the last one laid under the first."""
    length = frames(beats * 60 / tempo)
    loop, tail = signal[:length].copy(), signal[length:]
    loop[:len(tail)] += tail
    # Start a moment before the downbeat, where the sound is quiet and crosses zero.
    before = np.abs(loop[-frames(0.03):]).max(axis=1)
    return np.roll(loop, len(before) - np.argmin(before), axis=0)


def theme(signal):
    levels = loudness(signal)
    average = 10 * np.log10(np.mean(10 ** (levels / 10)))
    return signal * gain(THEME_LOUDNESS - average)


def jingle(signal, softer=0):
    return signal * gain(JINGLE_LOUDNESS - softer - loudness(signal).max())


def tune(name, seconds, softer=0):
    """A composed jingle, damped so that it is over in that time."""
    return jingle(trimmed(composed(name)[:frames(seconds)], -50, seconds / 2), softer)


def suburbs():
    music = np.pad(theme(trimmed(composed("nature"), -55, 1)), ((frames(1.5), frames(2.5)), (0, 0)))
    return theme(faded(music + 0.05 * synth.garden(len(music) / RATE), 0.4, 2.5))


# A tap is far shorter than the 0.4 s over which loudness is measured, and is heard all the time: it is set lower.
SOUNDS = {
    "city": lambda: theme(trimmed(composed("city"), -55, 1)),
    "theme1": lambda: theme(looped(composed("theme1"), beats=128, tempo=126)),
    "nature": suburbs,
    "click_1": lambda: jingle(synth.soft_click(), softer=15),
    "click_2": lambda: jingle(synth.swipe(), softer=8),
    "click_3": lambda: jingle(synth.click(), softer=11),
    "pop": lambda: jingle(synth.pop(), softer=5),
    "wheel": lambda: jingle(synth.wheel(), softer=1),
    "pling": lambda: tune("pling", 0.7, softer=2),
    "danied": lambda: tune("danied", 0.7, softer=1),
    "forbidden": lambda: tune("forbidden", 1.4),
    "fillup": lambda: tune("fillup", 1.5),
    "success": lambda: tune("success", 1.8),
    "victory": lambda: tune("victory", 2.4),
}


def write(name, signal):
    peak = 20 * np.log10(np.abs(signal).max())
    if peak > CEILING:
        sys.exit(f"{name} peaks at {peak:.1f} dBFS")
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--raw-chan={signal.shape[1]}",
                    "--quality=4", "--serial=1", "--output", OUTPUT / f"{name}.ogg", "-"],
                   input=np.round(signal * 32767).astype("<i2").tobytes(), check=True)
    print(f"{name:10} {len(signal) / RATE:6.2f} s  peak {peak:5.1f} dBFS  loudest {loudness(signal).max():5.1f} LUFS")


if __name__ == "__main__":
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in sys.argv[1:] or SOUNDS:
        write(name, SOUNDS[name]())
