"""The team's mark, shown on black: a snail carrying a lantern through the reeds, before the full moon."""

import kit
from brushes import at, cord, faded, fading, fill, line, ramp, shine, swollen, twinkle, within, words
from kit import INK
from shapes import box, oval
from solids import glossy

from .paint import CREAM, DARK_WOOD, GOLD, GREEN, ORANGE, PURPLE

NIGHT = "#1c3f66"


def _reed(x, height, lean):
    top = f"{x + lean} {120 - height}"
    return (
        line(f"M{x} 130Q{x} {120 - height / 2} {top}", NIGHT, 4)
        + at(x + lean, 120 - height, fill(box(-6, -30, 12, 38, 6), NIGHT) + line("M0-30v-10", NIGHT, 2.5), turn=lean)
        + fill(f"M{x} 130Q{x - 2} 70 {x - lean * 2.4} 40Q{x + 8} 70 {x + 9} 130Z", NIGHT)
    )


def _marsh():
    sky = oval(0, 0, 165)
    craters = fill(oval(-52, -88, 15, 12) + oval(-6, -104, 8, 7) + oval(-84, -50, 8, 10), "#f1dfa6", 0.7)
    scenery = (
        faded(0.6, fading(oval(-14, -22, 165), "#c9fff0", 0.5)) + fill(oval(-14, -22, 104), "#fff6cf") + craters
        + twinkle(96, -104, 8) + twinkle(52, -138, 5) + twinkle(-128, -72, 5)
        + _reed(-132, 120, -8) + _reed(-112, 84, 6) + _reed(130, 70, 8)
        + ramp("M-170 104Q0 84 170 104V170H-170Z", "#2a7f8c", NIGHT)
        + line("M-70 136h50m14 0h40M-30 150h56", "#7fe0d0", 4, 0.6)
    )
    ring = glossy(oval(0, 0, 178), GOLD, depth=5, edge=0) + swollen(sky, INK, 4)
    return ring + ramp(sky, "#25408f", "#3fb5b8") + within(sky, scenery)


def _lantern():
    return (
        faded(0.9, fading(oval(0, 28, 52), "#fff3a0", 0.2)) + line(oval(0, 2, 6), width=3)
        + glossy("M-11 14H11Q20 30 12 44H-12Q-20 30-11 14Z", GOLD._replace(top="#fffbd6", bottom="#ffe45c"), depth=2)
        + fill("M0 21Q10 34 0 39Q-10 34 0 21Z", ORANGE.bottom)
        + glossy("M-13 16Q0-2 13 16Z", DARK_WOOD, depth=2) + glossy(box(-13, 43, 26, 6, 3), DARK_WOOD, depth=1.5)
    )


def _eye(x, y, radius):
    return (
        swollen(oval(x, y, radius, radius + 2), INK, 3.5) + fill(oval(x, y, radius, radius + 2), "#fff")
        + fill(oval(x + 4, y + 1, radius / 2), INK) + fill(oval(x + 2, y - 2, 2.2), "#fff")
    )


def _snail():
    body = (
        "M-122 100C-96 92-80 76-40 74L14 66C26 50 14 22 28 4C42-14 80-12 88 12C94 32 80 44 80 66"
        "C80 82 92 90 90 100C88 112 64 108 50 110C30 114 14 106-6 110C-30 114-44 106-66 109C-90 112-126 112-122 100Z"
    )
    face = (
        fill("M46 20Q64 27 81 16Q78 40 62 39Q50 38 46 20Z", INK) + fill("M55 34Q63 27 72 33Q64 41 55 34Z", "#ff7d8e")
        + fill(oval(37, 24, 7, 4.5), "#ff9c7c", 0.8) + line("M-90 100Q0 92 70 98", GREEN.light, 4, 0.5)
    )
    shell = "M-36-36C6-38 30-6 28 30C26 66-2 86-38 86C-76 86-98 60-97 26C-96-8-72-34-36-36Z"
    spiral = (
        "M20 60C24 16 0-12-34-11C-60-10-74 10-72 30C-70 52-52 62-34 60"
        "C-16 58-8 44-10 32C-12 18-26 13-36 17C-46 21-46 34-37 37"
    )
    whorl = at(2, 4, line(spiral, PURPLE.shade, 9)) + line(spiral, INK, 4) + shine("M-82 4Q-70-22-42-26", 5)
    return (
        cord("M-20-20C0-100 80-124 116-74", DARK_WOOD.light, 4) + at(116, -72, _lantern())
        + cord("M46 0Q44-18 38-32M68 0Q70-14 74-26", GREEN.top, 7, 3.5)
        + glossy(body, GREEN, face, depth=7, edge=3.5) + _eye(37, -40, 14) + _eye(73, -33, 12)
        + glossy(shell, PURPLE, whorl, depth=9, edge=3.5)
    )


def render():
    mark = faded(0.5, fading(oval(0, 0, 215), "#3f7fd0", 0.6)) + _marsh() + _snail()
    name = at(375, 472, words("The Pellmire Team", 58, CREAM.bottom))
    flourish = line("M190 504H345M405 504H560", GOLD.bottom, 3) + twinkle(375, 504, 13, GOLD.top)
    kit.picture("logo.png", 750, 540, at(375, 218, mark) + name + flourish)
