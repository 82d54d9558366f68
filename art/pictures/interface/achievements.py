"""The achievements' medals, in the order of the list, and the one shown while a medal is not yet earned."""

import kit
from brushes import at, fill, line, ramp, swollen, twinkle, within
from kit import INK
from shapes import oval, soft_star, sunburst
from solids import glossy

from ..monsters import bigfoot, demon, dragon, mummy, mushroom, pumpkin, skelet, turtle, zebra, zombie
from . import awards, cast, landmarks
from .paint import BLUE, GOLD, GREEN, MIRE, ORANGE, PURPLE, RED, TIN

FIELD = oval(0, 0, 36)


def _medal(paint, picture, rim=GOLD):
    scallops = soft_star(45.6, tips=18, waist=41 / 45.6, share=0.45)
    return at(47.5, 47.5, (
        glossy(scallops, rim, depth=2.5, edge=1.8) + swollen(FIELD, INK, 2) + ramp(FIELD, paint.top, paint.light)
        + within(FIELD, fill(sunburst(50, 10), "#fff", 0.22), picture) + line(FIELD, INK, 2)
    ))


def _portrait(module, x, y, scale):
    """The monster with the point (x, y), counted from its middle, brought to the centre."""
    return at(0, 0, at(-x, -y, cast.monster(module)), scale=scale)


def _earned():
    bubbles = ((-5, 2, 0.25), (20, -16, 0.11), (19, 19, 0.08))
    return [
        (BLUE, at(0, 1, cast.tent(), scale=0.42)),
        (RED, at(0, 1, cast.watermelon(27), turn=12)),
        (PURPLE, "".join(at(x, y, cast.bubble(), scale=scale) for x, y, scale in bubbles)),
        (BLUE, at(0, 11, cast.snowman(), scale=0.74)),
        (GREEN, at(0, 0, cast.present(), scale=0.46, turn=-8)),
        (ORANGE, at(0, 2, cast.anvil(), scale=0.42, turn=-10)),
        (GREEN, _portrait(mushroom, 0, -6, 0.82)),
        (ORANGE, _portrait(turtle, 2, -14, 0.9)),
        (BLUE, _portrait(bigfoot, 4, -18, 0.72)),
        (PURPLE, _portrait(mummy, 2, -16, 0.92)),
        (GREEN, _portrait(zebra, 12, -4, 0.8)),
        (MIRE, _portrait(skelet, 2, -14, 0.95)),
        (RED, _portrait(zombie, 6, -26, 0.85)),
        (PURPLE, _portrait(pumpkin, 0, -2, 0.95)),
        (BLUE, _portrait(dragon, 18, -20, 0.75)),
        (GOLD, _portrait(demon, 6, -24, 0.75)),
        (BLUE, landmarks.forest()),
        (BLUE, landmarks.desert()),
        (MIRE, landmarks.swamp()),
        (RED, landmarks.volcano()),
        (MIRE, landmarks.globe()),
        (RED, at(0, 3, awards.cup(GOLD), scale=0.46) + twinkle(-23, 14, 6) + twinkle(23, 12, 5)),
    ]


def render():
    locked = _medal(TIN, at(0, -1, awards.padlock(), scale=0.54), rim=TIN)
    kit.strip("achivments_strip23.png", 95, 95, [_medal(*medal) for medal in _earned()] + [locked])
