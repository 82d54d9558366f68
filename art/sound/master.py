"""Brings sounds to their loudness and writes them as Ogg Vorbis. Levels are decibels of full scale."""

import subprocess

import numpy as np

from .synth import RATE, fade, samples

EFFECT_LOUDNESS = -17
TUNE_HEADROOM = 8.5  # how far a tune's loud bars keep under an effect's loudest moment, lest they drown it
CEILING = -1.5
SILENCE = -60
LEAD_IN = 0.008  # seconds of silence, lest the codec smear an attack into the first sample
MOMENT = 0.15  # seconds over which the ear sums up a short sound


def amplitude(level):
    return 10 ** (level / 20)


def heard_power(signal):
    """The power of every sample, weighted roughly as the ear does: less bass, more presence."""
    square = np.fft.rfftfreq(len(signal), 1 / RATE) ** 2
    weight = np.sqrt(square / (square + 120**2) * (1 + 1.5 * square / (square + 1500**2)))
    return np.fft.irfft(np.fft.rfft(signal) * weight, len(signal)) ** 2


def loudest_moment(signal):
    span = samples(MOMENT)
    energy = np.cumsum(np.pad(heard_power(signal), span))
    return np.sqrt((energy[span:] - energy[:-span]).max() / span)


def save_effect(path, signal):
    """Levels a mono effect by its loudest moment and drops its silent tail."""
    signal = signal * amplitude(EFFECT_LOUDNESS) / loudest_moment(signal)
    end = np.flatnonzero(np.abs(signal) > amplitude(SILENCE))[-1]
    signal = np.pad(fade(signal[:end], 0.001, 0.015), (samples(LEAD_IN), 0))
    encode(path, signal[:, np.newaxis])


def loudest_tenth(stereo):
    """The loudness of a tune's loudest tenth, summed up moment by moment."""
    power = np.mean([heard_power(channel) for channel in stereo.T], axis=0)
    span = samples(MOMENT)
    moments = np.sort(power[:len(power) // span * span].reshape(-1, span).mean(axis=1))
    return np.sqrt(moments[len(moments) * 9 // 10:].mean())


def save_tune(path, stereo):
    """Levels a tune by its loud bars, and leaves its ends alone so that they still meet."""
    encode(path, stereo * amplitude(EFFECT_LOUDNESS - TUNE_HEADROOM) / loudest_tenth(stereo))


def encode(path, frames):
    if np.abs(frames).max() > amplitude(CEILING):
        raise ValueError(f"{path.name} peaks too close to clipping")
    pcm = np.round(frames * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={frames.shape[1]}", f"--raw-rate={RATE}",
                    "--quality=5", "--serial=1", f"--output={path}", "-"], input=pcm, check=True)
