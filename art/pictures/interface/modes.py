"""The big buttons that start the game and choose its mode, and the encyclopedia's two tabs."""

import kit
from brushes import at, cord, fill, ramp, swollen, twinkle, within
from kit import INK
from shapes import oval, sunburst
from solids import glossy

from ..monsters import mushroom
from . import buttons, cast
from .paint import BLUE, GREEN, ORANGE, PURPLE, WOOD

DISH = oval(0, 0.5, 37, 36)
"""The part of a button's face that a scene may fill."""


def _meadow():
    grass = glossy("M-50 26Q0 14 50 26V50H-50Z", GREEN, depth=3, edge=1.6)
    return within(DISH, fill(sunburst(60, 10), "#fff", 0.2), grass)


def _defence():
    return _meadow() + at(-4, -4, cast.tent(), scale=0.39) + at(22, 19, cast.watermelon(26), scale=0.6, turn=15)


def _runner():
    wind = "".join(cord(streak, "#fff", 2.6, 1.4) for streak in ("M-37-6h13", "M-40 5h17", "M-34 16h11"))
    return _meadow() + wind + at(6, -5, cast.monster(mushroom), scale=0.76, turn=16)


def _tab(paint, picture):
    outline = "M5 95L9 30Q11 6 34 6H96Q119 6 121 30L125 95Z"
    face = "M14 95L17.5 32Q19 14 36 14H94Q111 14 112.5 32L116 95Z"
    return (
        glossy(outline, WOOD, depth=3) + swollen(face, INK, 2) + ramp(face, paint.top, paint.light)
        + within(face, at(65, 62, fill(sunburst(90, 12), "#fff", 0.25), picture))
    )


def render():
    faces = [
        (ORANGE, buttons.PLAY), (BLUE, _defence()), (ORANGE, _runner()),
        (PURPLE, buttons.QUESTION + twinkle(-24, 10, 6) + twinkle(24, 6, 4.5)),
    ]
    frames = [at(75, 75, buttons.disc(paint, face, edge=2.6), scale=1.52) for paint, face in faces]
    kit.strip("start_strip4.png", 150, 150, frames)
    arsenal = at(20, 0, cast.anvil(), scale=0.38, turn=10) + at(-19, 4, cast.watermelon(25), turn=-15)
    tabs = [_tab(GREEN, at(0, 0, cast.monster(mushroom), scale=0.95)), _tab(ORANGE, arsenal)]
    kit.strip("btnHelp_strip2.png", 130, 100, tabs)
