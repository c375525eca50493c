"""The sounds that no instrument of the sound font makes: taps, the wheel, birds and a breeze."""

import numpy as np

from signals import RATE, add, clock, faded, filtered, frames

C5, E5, G5, C6 = 523.25, 659.26, 783.99, 1046.5


def tone(hertz):
    """A sine that follows a pitch given for each frame."""
    return np.sin(2 * np.pi * np.cumsum(hertz) / RATE)


def knock(hertz, seconds, brightness):
    """A small wooden bar, struck: its overtones die sooner than its note."""
    time = clock(seconds)
    modes = [(1, 1, 5), (2.76, brightness, 11), (5.4, brightness / 3, 20)]
    wave = sum(level * np.sin(2 * np.pi * hertz * ratio * time) * np.exp(-decay * time / seconds)
               for ratio, level, decay in modes)
    return faded(wave[:, None], 0.001, seconds / 3)


def soft_click():
    """Over before the next one of a held button, which comes 18 times a second."""
    return knock(C5, 0.045, 0.15)


def click():
    return knock(G5, 0.054, 0.35)


def swipe():
    """A breath of air and two notes stepping down."""
    noise = np.random.default_rng(2).normal(size=(frames(0.2), 1))
    track = 0.35 * faded(filtered(noise, lambda f: np.exp(-np.log2(f / 1400) ** 2)), 0.04, 0.15)
    add(track, 0.7 * knock(E5, 0.08, 0.2), 0.01)
    add(track, knock(C5, 0.12, 0.2), 0.07)
    return track


def pop():
    """A bubble, gliding up an octave."""
    time = clock(0.16)
    wave = tone(C6 - C5 * np.exp(-time / 0.018)) * np.exp(-time / 0.035)
    return faded(wave[:, None], 0.003, 0.05)


def wheel():
    """A tick for each peg that passes the marker: the disc waits 0.2 s, then eases out over 5.5 s."""
    delay, spin, pegs = 0.2, 5.5, 60
    # The last peg stands just short of the resting place, so the ticks last nearly as long as the spin.
    travelled = (np.arange(pegs) + 0.97) / pegs
    track = np.zeros((frames(delay + spin), 1))
    for peg, progress in enumerate(1 - (1 - travelled) ** 0.25):
        add(track, (0.55 + 0.45 * peg / pegs) * knock((C6, G5)[peg % 2], 0.05, 0.5), delay + spin * progress)
    add(track, 0.6 * knock(C5, 0.15, 0.3), delay + spin - 0.15)
    return track


def chirp(start, end, seconds, warble=0):
    time = clock(seconds)
    pitch = start * (end / start) ** (time / seconds) + warble * np.sin(2 * np.pi * 42 * time)
    return faded((tone(pitch) + 0.08 * tone(2 * pitch))[:, None], seconds / 3, seconds / 2)


def birdsong(random):
    """One call of one of three birds: a two-note whistler, a falling trill, a wandering warbler."""
    track = np.zeros((frames(1.6), 1))
    pitch = random.uniform(0.9, 1.1)
    bird = random.integers(3)
    if bird == 0:
        for call in range(random.integers(2, 5)):
            add(track, chirp(4300 * pitch, 4600 * pitch, 0.08), call * 0.34)
            add(track, chirp(3400 * pitch, 3200 * pitch, 0.14), call * 0.34 + 0.12)
    elif bird == 1:
        for note in range(random.integers(7, 14)):
            top = (5200 - 110 * note) * pitch
            add(track, min(1, 0.3 + note / 6) * chirp(top, top * 0.68, 0.05), note * 0.075)
    else:
        for note in range(random.integers(3, 7)):
            start, end = random.uniform(2100, 3600, 2)
            add(track, chirp(start, end, random.uniform(0.09, 0.18), random.uniform(0, 160)), note * 0.2)
    return track


def garden(seconds):
    """Birds near and far over a breeze in the leaves, in stereo."""
    random = np.random.default_rng(7)
    gusts = 1 + 0.5 * np.sin(clock(seconds) * 0.45) * np.sin(clock(seconds) * 0.17)
    noise = random.normal(size=(frames(seconds), 2))
    track = 0.06 * gusts[:, None] * filtered(noise, lambda f: np.exp(-np.log2(f / 700) ** 2 / 3))
    at = 0.5
    while at < seconds - 2:
        side = random.uniform(0.15, 1.42)
        call = birdsong(random) * random.uniform(0.35, 1) * [np.cos(side), np.sin(side)]
        add(track, call, at)
        add(track, 0.2 * call[:, ::-1], at + 0.11)
        at += random.uniform(1.4, 4.5)
    return track
