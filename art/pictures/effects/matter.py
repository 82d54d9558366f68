"""What effects are made of: rings of flying bits, clouds, flashes and drops."""

import math
import random
from typing import NamedTuple

from brushes import at, fill, inked, line
from kit import INK
from shapes import oval, point, polar, star
from solids import cel
from tones import GOLD


class Bit(NamedTuple):
    x: float
    y: float
    angle: float
    size: float


def scatter(seed, count, reach, size, arc=(0, 360)):
    """Bits spread unevenly over an arc, at most `reach` from the origin; a seed keeps its bits on their courses."""
    dice = random.Random(seed)
    bits = []
    for i in range(count):
        angle = arc[0] + (arc[1] - arc[0]) * (i + dice.uniform(0.2, 0.8)) / count
        bits.append(Bit(*polar(angle, reach * dice.uniform(0.76, 1)), angle, size * dice.uniform(0.66, 1)))
    return bits if size else []


def thrown(draw, bits, spin=0):
    """Draws each bit at its size, heading outwards."""
    return "".join(at(bit.x, bit.y, draw(bit.size), turn=bit.angle + spin) for bit in bits)


def billow(bit):
    """The scalloped outline of one ball of smoke."""
    dents = scatter(round(bit.angle), 5, 1, 1)
    corners = [polar(dent.angle + bit.angle, bit.size * 0.68, bit.x, bit.y) for dent in dents]
    path = f"M{point(corners[-1])}"
    for start, end in zip(corners[-1:] + corners, corners):
        radius = math.dist(start, end) * 0.51
        path += f"A{radius:.2f} {radius:.2f} 0 0 1 {point(end)}"
    return path + "z"


def cloud(bits, tones, core=0, edge=INK, ink=2.4):
    """Balls of smoke under one outline, with one of radius `core` in their middle."""
    balls = sorted(bits, key=lambda bit: -bit.y) + ([Bit(0, 0, 20, core)] if core else [])
    edges = "".join(line(billow(ball), edge, 2 * min(ink, ball.size / 7)) for ball in balls)
    return edges + "".join(cel(billow(ball), tones, depth=ball.size * 0.26, edge=0) for ball in balls)


def flash(seed, tips, radius, waist=0.3):
    """The outline of a ragged star with hollow flanks."""
    ends = scatter(seed, tips, radius, 1)
    path = f"M{point(ends[-1])}"
    for end in ends:
        path += f"Q{point(polar(end.angle - 180 / tips, radius * waist))} {point(end)}"
    return path + "z"


def bang(seed, tips, radius, colours, ink=2.6):
    """Flashes one inside the other, the colours from the outermost in."""
    return "".join(
        inked(flash(seed, tips, radius * (1 - layer / (len(colours) + 0.6))), colour, 0 if layer else ink)
        for layer, colour in enumerate(colours)
    )


def splat(seed, arms, radius, waist):
    """The outline of a blot with club-ended arms."""
    ends = scatter(seed, arms, radius, 1)
    half = 180 / arms
    path = f"M{point(polar(0, radius * waist))}"
    for i, end in enumerate(ends):
        length, before, after = math.hypot(end.x, end.y), 2 * i * half, 2 * (i + 1) * half
        course = (
            (before + half * 0.8, radius * waist), (end.angle - half * 0.95, length), (end.angle, length),
            (end.angle + half * 0.95, length), (after - half * 0.8, radius * waist), (after, radius * waist),
        )
        path += "C" + " ".join(point(polar(*stop)) for stop in course)
    return path + "z"


def drop(tones):
    """Draws drops of that liquid flying to the right, tail behind."""

    def draw(r):
        outline = f"M{-2.2 * r} 0Q{-r} {-r * 0.4} {-r * 0.4} {-r * 0.9}A{r} {r} 0 1 1 {-r * 0.4} {r * 0.9}"
        outline += f"Q{-r} {r * 0.4} {-2.2 * r} 0z"
        return inked(outline, tones.base, min(2, r / 2)) + fill(oval(r * 0.1, -r * 0.3, r * 0.4, r * 0.25), tones.light)

    return draw


def gold_star(size):
    return cel(star(size), GOLD, depth=size / 5, edge=min(1.8, size / 4.5))


def streak(colour):
    """Draws slivers of light that trail to the left."""
    return lambda size: fill(f"M0 0Q{-size / 5} {-size / 6} {-size} 0Q{-size / 5} {size / 6} 0 0z", colour)
