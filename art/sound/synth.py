"""A small synthesiser. A signal is an array of samples; times are seconds and pitches hertz.

A pitch or a filter's centre is one number or a curve as long as the signal.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample."""
    return np.arange(samples(seconds)) / RATE


def glide(seconds, *pitches):
    """A curve through evenly spaced pitches, straight to the ear."""
    return np.exp(np.interp(clock(seconds), np.linspace(0, seconds, len(pitches)), np.log(pitches)))


def vibrato(pitch, rate, depth):
    return pitch * (1 + depth * np.sin(2 * np.pi * rate * np.arange(len(pitch)) / RATE))


def tone(pitch, harmonics=(1,)):
    """Follows a pitch curve with harmonics of the given strengths."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(strength * np.sin(n * phase) for n, strength in enumerate(harmonics, 1))


def buzz(pitch):
    """A sawtooth with no harmonic high enough to alias."""
    return tone(pitch, [1 / n for n in range(1, int(0.4 * RATE / pitch.max()))])


def noise(seconds, seed):
    return np.random.RandomState(seed).uniform(-1, 1, samples(seconds))


def band(signal, centre, q=1.0):
    """A band-pass filter that may sweep; the higher q, the more it rings."""
    gains = np.tan(np.pi * np.broadcast_to(centre, len(signal)) / RATE)
    passed, first, second = [], 0.0, 0.0
    for sample, gain in zip(signal.tolist(), gains.tolist()):
        middle = (first + gain * (sample - second)) / (1 + gain * (gain + 1 / q))
        first, second = 2 * middle - first, second + 2 * gain * middle
        passed.append(middle)
    return np.array(passed)


def fade(signal, rise, fall):
    """Eases a signal in and out, so that neither end clicks."""
    time = np.arange(len(signal)) / RATE
    ramp = np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def struck(signal, rise=0.002):
    """Starts at once and has died away, by 40 dB, at the signal's end."""
    return fade(signal * np.geomspace(1, 0.01, len(signal)), rise, 0.01)


def drive(signal, amount):
    """Saturates, which thickens a sound and lets a small speaker carry its bass."""
    return np.tanh(amount * signal / np.abs(signal).max())


def mix(*layers):
    """Adds layers; a layer is (start, peak level, signal)."""
    whole = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, level, signal in layers:
        whole[samples(start):][:len(signal)] += level * signal / np.abs(signal).max()
    return whole


def ring(seconds, pitch, partials):
    """A struck body; a partial is (multiple of the pitch, level), and the high ones die first."""
    return mix(*((0, level, struck(tone(glide(seconds / ratio**0.5, pitch * ratio)))) for ratio, level in partials))


def thump(seconds, high, low):
    """A drum whose pitch drops."""
    return struck(tone(low + (high - low) * np.exp(-6 * clock(seconds) / seconds)))


def burst(seconds, *centres, q=1.0, seed=0):
    """A splash of noise whose colour glides through the centres."""
    return struck(band(noise(seconds, seed), glide(seconds, *centres), q))


def scatter(seconds, count, lowest, highest, grain, seed):
    """Debris: grain(pitch) again and again, ever sparser and softer."""
    random = np.random.RandomState(seed)
    places = (np.arange(count) + random.uniform(0, 0.8, count)) / count
    return mix(*((seconds * place**1.4, 1 - 0.85 * place, grain(random.uniform(lowest, highest))) for place in places))
