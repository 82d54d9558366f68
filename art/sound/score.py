"""Plays the ABC scores of scores/ on the General MIDI sound font."""

import re
import subprocess
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy as np

from .synth import RATE, samples

SCORES = Path(__file__).parent / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
ROOM = ["-o", "synth.reverb.room-size=0.45", "-o", "synth.reverb.level=0.6", "-o", "synth.chorus.active=0"]


def play(name):
    """The score in stereo, with the ring of its last notes."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder) / "score.mid", Path(folder) / "score.raw"
        log = subprocess.check_output(["abc2midi", SCORES / f"{name}.abc", "-o", midi], text=True)
        if "Error" in log or "Warning" in log:  # abc2midi succeeds even when a bar is the wrong length
            raise ValueError(f"{name}.abc:\n{log}")
        subprocess.run(["fluidsynth", "-niq", *ROOM, "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw,
                        SOUND_FONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def duration(name):
    """The written length in seconds. It is counted in voice 1, which therefore uses no repeat signs."""
    text = (SCORES / f"{name}.abc").read_text()
    bar = Fraction(re.search(r"^M:(\S+)", text, re.M)[1])
    beat, per_minute = map(Fraction, re.search(r"^Q:(\S+)=(\d+)", text, re.M).groups())
    bars = re.search(r"^V:1\b(.*?)^V:", text, re.M | re.S)[1].count("|")
    return float(bars * bar / beat / per_minute * 60)


def loop(name):
    """The score cut at its last bar line; what rings on beyond that sounds over the first bar."""
    body, tail = np.split(play(name), [samples(duration(name))])
    body[:len(tail)] += tail
    return body
