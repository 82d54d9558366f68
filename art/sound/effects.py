"""The twenty effects, each a recipe of layers."""

import numpy as np

from . import score
from .synth import (band, burst, buzz, clock, drive, fade, glide, mix, noise, ring, scatter, struck, thump, tone,
                    vibrato)

WOOD = ((1, 1), (2.57, 0.45), (4.2, 0.2))
CHIME = ((1, 1), (2, 0.3), (3.01, 0.12), (4.2, 0.06))
GLASS = ((1, 1), (1.58, 0.4), (2.32, 0.25))
IRON = ((1, 1), (1.007, 0.5), (1.53, 0.6), (2.41, 0.8), (2.43, 0.4), (3.77, 0.5), (5.12, 0.3), (6.9, 0.2))
WHISTLE = (1, 0.12, 0.08)


def drip(pitch):
    return struck(tone(glide(0.06, pitch, 1.9 * pitch)))


def knock(pitch):
    return ring(0.07, pitch, WOOD)


def tinkle(pitch):
    return ring(0.2, pitch, GLASS)


def whoosh(seconds, *centres):
    return fade(band(noise(seconds, 1), glide(seconds, *centres), 3), 0.35 * seconds, 0.6 * seconds)


def button():
    """A wooden tick-tock."""
    return mix((0, 0.7, knock(620)), (0, 0.15, burst(0.02, 3000)), (0.04, 1, ring(0.15, 930, WOOD)))


def refusal():
    """A bulb horn that says "uh-uh"; on the second it runs out of air and sags into silence."""
    def honk(seconds, pitch, sag):
        reed = buzz(glide(seconds, 0.9 * pitch, pitch, pitch, pitch, sag * pitch))
        return band(reed, 950, 3) + 0.7 * band(reed, 1900, 4)

    last = honk(0.36, 247, 0.8) * 10 ** (-2.4 * np.clip((clock(0.36) - 0.1) / 0.26, 0, 1))
    return mix((0, 1, fade(honk(0.12, 311, 0.93), 0.012, 0.04)), (0.15, 1, fade(last, 0.012, 0.01)))


def explosion():
    """A crack, a boom, and bits raining down."""
    boom = mix((0, 0.35, thump(0.7, 190, 50)), (0, 1, burst(1.3, 900, 380, 220, 140, q=0.9)))
    return mix((0, 0.6, burst(0.12, 3500, 1200, seed=2)), (0, 1, drive(boom, 3.5)),
               (0.25, 0.13, scatter(0.65, 12, 350, 1100, knock, 3)))


def ice_blast():
    """A pane that shatters in a cold gust."""
    return mix((0, 0.8, burst(0.14, 5000, 2200)), (0, 0.6, thump(0.2, 420, 130)),
               (0, 0.3, whoosh(0.7, 6000, 3200, 1500)), (0.015, 0.9, scatter(0.65, 22, 1700, 4200, tinkle, 4)))


def throw():
    """A soft swish, as it is heard thousands of times."""
    return mix((0, 1, whoosh(0.26, 380, 1100, 1700)), (0.02, 0.2, fade(tone(glide(0.2, 260, 640)), 0.06, 0.13)))


def fart():
    """A raspberry that ends on a question."""
    pitch = vibrato(glide(0.36, 135, 98, 78, 66, 74, 125), 23, 0.09)
    lips = buzz(pitch) * (1 + 0.45 * tone(glide(0.36, 36, 21))) * (1 + 0.35 * noise(0.36, 5))
    voice = band(lips, glide(0.36, 620, 380, 330, 640), 2.5) + 0.6 * band(lips, glide(0.36, 1500, 950, 1300), 3)
    return mix((0, 1, fade(drive(voice, 2), 0.008, 0.08)), (0.35, 0.4, drip(330)))


def damage():
    """A bonk on the head and a squeaky "ow"."""
    throat = buzz(vibrato(glide(0.4, 520, 700, 560, 420, 300), 13, 0.035))
    cry = band(throat, glide(0.4, 1100, 950, 450), 4) + 0.8 * band(throat, glide(0.4, 1900, 1500, 850), 5)
    return mix((0, 1, ring(0.2, 290, WOOD)), (0, 0.4, burst(0.05, 2000)), (0.06, 0.65, fade(cry, 0.02, 0.2)))


def crumble():
    """A plank creaks, snaps and falls to splinters."""
    creak = band(np.diff(buzz(glide(0.2, 45, 95)), prepend=0), glide(0.2, 650, 1000), 9)
    splinters = scatter(0.42, 16, 500, 2400, lambda pitch: burst(0.05, pitch, q=5, seed=int(pitch)), 6)
    return drive(mix((0, 0.6, fade(creak, 0.02, 0.05)), (0.12, 0.7, ring(0.18, 190, WOOD)), (0.12, 1, splinters)), 2)


def speed_up():
    """Three revs, each higher than the last."""
    def rev(seconds, pitch):
        return fade(band(buzz(glide(seconds, pitch, 2.2 * pitch)), glide(seconds, 2 * pitch, 7 * pitch), 2),
                    0.015, 0.5 * seconds)

    return mix((0, 0.7, rev(0.13, 196)), (0.1, 0.85, rev(0.13, 262)), (0.2, 1, rev(0.34, 349)),
               (0.1, 0.35, whoosh(0.5, 900, 5000)))


def spring():
    """Boing."""
    wobble = tone(glide(0.5, 17, 12))
    coil = buzz(glide(0.5, 140, 260, 310, 330) * (1 + 0.13 * wobble))
    twang = band(coil, glide(0.5, 500, 1100, 1300) * (1 + 0.3 * wobble), 3)
    return mix((0, 0.5, thump(0.1, 260, 90)), (0, 1, fade(twang * np.exp(-5 * clock(0.5)), 0.004, 0.15)))


def splat():
    """A melon's hollow rind, its pulp, and drops of juice."""
    pulp = burst(0.3, 2400, 900, 450, q=2.5, seed=7) * (1 + 0.7 * tone(glide(0.3, 70, 30)))
    return drive(mix((0, 0.5, thump(0.16, 330, 105)), (0.004, 1, pulp),
                     (0.07, 0.25, scatter(0.24, 6, 450, 1200, drip, 8))), 2)


def clang():
    """An anvil lands, and bounces once."""
    return mix((0, 1, ring(1.0, 660, IRON)), (0, 0.6, thump(0.2, 200, 65)), (0, 0.4, burst(0.04, 4000)),
               (0.19, 0.25, ring(0.5, 660, IRON)))


def pop():
    """A big bubble and its little brother."""
    return mix((0, 1, struck(tone(glide(0.15, 330, 900, 1500), WHISTLE), 0.004)), (0, 0.12, burst(0.015, 2500)),
               (0.085, 0.3, drip(1050)))


def arrival():
    """A cork, and a slide whistle going up."""
    pitch = vibrato(glide(0.5, 480, 560, 850, 1350, 1400), 9, 0.025)
    return mix((0, 1, thump(0.09, 700, 240)), (0, 0.3, burst(0.03, 1500)),
               (0.04, 0.55, fade(tone(pitch, WHISTLE), 0.04, 0.14)),
               (0.04, 0.12, fade(band(noise(0.5, 9), 2 * pitch, 8), 0.04, 0.14)))


def purchase():
    """A till: the lever, the bell, the change."""
    return mix((0, 0.7, burst(0.07, 1400, q=3)), (0, 0.5, knock(380)), (0.07, 0.8, burst(0.08, 2600, q=3)),
               (0.14, 0.7, ring(0.8, 2093, GLASS)), (0.14, 0.5, ring(0.8, 2637, GLASS)),
               (0.22, 0.25, scatter(0.3, 7, 3200, 5200, tinkle, 10)))


def punch():
    """A swing and a smack."""
    smack = mix((0, 0.6, thump(0.22, 340, 90)), (0, 1, burst(0.17, 1700, 600, seed=11)))
    return mix((0, 0.35, whoosh(0.09, 2800, 900)), (0.06, 1, drive(smack, 3)))


def coin():
    """Three quick chimes up a chord."""
    return mix((0, 0.6, ring(0.15, 1175, CHIME)), (0.045, 0.7, ring(0.18, 1480, CHIME)),
               (0.09, 1, ring(0.45, 1760, CHIME)))


def star():
    """A star is stamped into place and glitters."""
    run = ((0.035 * step, 0.5, ring(0.9, pitch, CHIME)) for step, pitch in enumerate((784, 1047, 1319, 1568, 2093)))
    return mix((0, 0.9, thump(0.2, 330, 131)), *run, (0.15, 0.15, scatter(0.55, 10, 3500, 6000, tinkle, 12)))


def victory():
    return score.play("victory").mean(axis=1)


def defeat():
    return score.play("defeat").mean(axis=1)


EFFECTS = {
    "sndButton.ogg": button,
    "gudok.ogg": refusal,
    "explode.ogg": explosion,
    "ICE.ogg": ice_blast,
    "throw.ogg": throw,
    "fart1.ogg": fart,
    "Damage.ogg": damage,
    "crush.ogg": crumble,
    "faster.ogg": speed_up,
    "boxer.ogg": spring,
    "wmBoom.ogg": splat,
    "anvil.ogg": clang,
    "bubble.ogg": pop,
    "showVihod.ogg": arrival,
    "buy.ogg": purchase,
    "sndPunch.ogg": punch,
    "sndTakeMedal.ogg": coin,
    "sndEndStar.ogg": star,
    "sndLevelComplete.ogg": victory,
    "Lose.ogg": defeat,
}
