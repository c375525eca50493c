"""What the composed and the synthesised sounds share. A signal is an array of frames by channels."""

import numpy as np

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each frame of a sound that long."""
    return np.arange(frames(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def add(track, sound, seconds):
    """Mixes a sound into a track at a time, cutting what runs past its end."""
    part = track[frames(seconds):][:len(sound)]
    part += sound[:len(part)]


def filtered(signal, response):
    """The signal through a filter given as its gain at each frequency."""
    size = 1 << len(signal).bit_length()  # the transform is far quicker for a power of two
    hertz = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    spectrum = np.fft.rfft(signal, size, axis=0) * response(hertz)[:, None]
    return np.fft.irfft(spectrum, size, axis=0)[:len(signal)]


def faded(signal, rise, fall):
    """The signal starting from and ending in silence, over those seconds."""
    time = np.arange(len(signal)) / RATE
    ramp = np.minimum(1, np.minimum(time / rise, time[::-1] / fall))
    return signal * (np.sin(ramp * np.pi / 2) ** 2)[:, None]


def loudness(signal):
    """The loudness of each 0.4 s, close to LUFS: bass counts for less and treble for more."""
    padded = np.pad(signal, ((0, frames(0.4)), (0, 0)))
    heard = filtered(padded, lambda f: f**2 / (f**2 + 38**2) * np.sqrt(1 + 1.5 * f**4 / (f**4 + 1600**4)))
    energy = np.cumsum(np.concatenate([[0], 2 * np.mean(heard**2, axis=1)]))
    power = (energy[frames(0.4):] - energy[:-frames(0.4)])[::frames(0.05)] / frames(0.4)
    return 10 * np.log10(power + 1e-12) - 0.7
