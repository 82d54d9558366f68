"""What the game writes and lays things on: the window, the bar and the square plate."""

import random

import kit
from brushes import at, faded, fading, fill, glow, line, ramp, shine, sliver, swollen, within
from kit import INK
from shapes import box, sunburst
from solids import glossy

from .paint import BLUE, CREAM, GOLD, WOOD, Paint

RIM = Paint("#ffe2ae", "#eaae68", "#d48d4c", "#a86236")


def _grain(width, height, rim, seed):
    """Streaks that run along a wooden rim; they bear any stretching."""
    dice = random.Random(seed)

    def streaks(length, across):
        start = 34
        while start < length - 80:
            run = dice.uniform(18, 52)
            yield start, across + dice.uniform(-0.2, 0.2) * rim, run
            start += run + dice.uniform(6, 24)

    middle = 4 + rim / 2
    level = [f"M{x:.1f} {y:.1f}q{run / 2:.1f}-1.5 {run:.1f} 0"
             for across in (middle, height - middle - 3) for x, y, run in streaks(width, across)]
    upright = [f"M{x:.1f} {y:.1f}q1.5 {run / 2:.1f} 0 {run:.1f}"
               for across in (middle, width - middle) for y, x, run in streaks(height, across)]
    return line("".join(level + upright), WOOD.shade, 1.4, 0.5)


def framed_parchment(width, height, rim, radius):
    outer = box(4, 4, width - 8, height - 11, radius)
    page_box = (4 + rim, 4 + rim, width - 8 - 2 * rim, height - 11 - 2 * rim)
    page = box(*page_box, radius - rim * 0.7)
    ageing = "".join(line(page, "#eab566", spread, 0.05) for spread in range(8, 5 * rim, 6))
    return (
        at(0, 3, swollen(outer, INK, 3))
        + glossy(outer, RIM, _grain(width, height, rim, seed=width))
        + line(page, WOOD.shade, 8, 0.45)
        + swollen(page, INK, 2)
        + ramp(page, CREAM.top, CREAM.bottom)
        + within(page, ageing)
        + faded(0.35, sliver(page, "#b9783c", 2, 5))
    )


def slim_parchment(width, height, rim=3.5, radius=16):
    """The notice's plate, with a thin frame. The game cuts it in nine and stretches all but the corners, so the
    strokes run straight along its edges and its shading runs from top to bottom."""
    outer = box(1.5, 1.5, width - 3, height - 5, radius)
    page = box(1.5 + rim, 1.5 + rim, width - 3 - 2 * rim, height - 5 - 2 * rim, radius - rim)
    return (
        at(0, 2, swollen(outer, INK, 1.2))
        + glossy(outer, RIM, depth=2, edge=1.2)
        + swollen(page, INK, 1)
        + ramp(page, CREAM.top, CREAM.bottom)
        + within(page, line(page, "#eab566", 10, 0.08))
        + faded(0.35, sliver(page, "#b9783c", 1, 2))
        + shine(f"M{radius + 4} 3H{width - radius - 12}", 1.2, 0.8)
    )


def square_plate():
    """Sky blue, so that it stands out from the parchment and yellow numbers stand out from it."""
    outer, face = box(9, 8, 262, 256, 50), box(28, 27, 224, 216, 34)
    sunlight = at(140, 135, fill(sunburst(200, 12), "#fff", 0.16)) + glow(140, 135, 120, "#fff", 0.3)
    return (
        at(0, 9, swollen(outer, INK, 6))
        + glossy(outer, GOLD._replace(top="#ffd966"), depth=7, edge=6)
        + swollen(face, INK, 4)
        + ramp(face, "#4fb2f2", "#8fe0ff")
        + within(face, sunlight)
        + faded(0.35, sliver(face, BLUE.shade, 4, 9))
        + shine("M19 70V60Q19 18 62 18H84M100 18h10", 6, 0.85)
    )


def rays():
    beams = fading(sunburst(349, 12), "#fffbd0", core=0.3)
    return at(350, 350, glow(0, 0, 300, "#fffbd0", 0.55), beams, glow(0, 0, 170, "#fffef0"))


def render():
    kit.picture("window.png", 500, 500, framed_parchment(500, 500, rim=15, radius=36))
    kit.picture("pole.png", 650, 150, framed_parchment(650, 150, rim=9, radius=28))
    kit.picture("notice.png", 120, 64, slim_parchment(120, 64))
    kit.picture("btnLevel.png", 280, 280, square_plate())
    kit.picture("rays.png", 700, 700, rays())
