"""The parts that monsters have in common. Each function returns an SVG fragment, or an outline where it says so."""

import math

from PIL import ImageColor

from brushes import at, blurred, cord, fill, line, pivot, recoloured
from kit import INK
from shapes import oval
from solids import flat, shaded

FINE = 1.8
WHITE = "#ffffff"
MOUTH = "#6e1b3f"
TONGUE = "#ff6f8b"
TOOTH = "#fffaea"
GOLD = "#ffc93a"

EYE_WHITE = "white"
HALO_OFF = ' display="none"'
"""Two markers in an eye, which the night look replaces to light it."""


def channels(colour):
    return ImageColor.getrgb(colour)


def lit(colour):
    """The same colour, written so that it keeps shining at night."""
    return "rgb({},{},{})".format(*channels(colour))


def far(*parts):
    """Parts on the far side of the body, in its shadow."""
    return recoloured(".76 0 0 0 .02  0 .72 0 0 .01  0 0 .8 0 .04  0 0 0 1 0", *parts)


def shag(points, depth, sweep=0.0):
    """A clockwise outline with a curved tuft between each two points; `sweep` combs them along it."""
    path = "M{} {}".format(*points[0])
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        dx, dy = x1 - x0, y1 - y0
        out = depth / math.hypot(dx, dy)

        def spot(along, away):
            return f"{x0 + dx * along + dy * out * away:.2f} {y0 + dy * along - dx * out * away:.2f}"

        path += f"Q{spot(0.2 + sweep * 0.1, 0.7)} {spot(0.5 + sweep, 1)}Q{spot(0.85 + sweep * 0.3, 0.55)} {x1} {y1}"
    return path


def hose(start, end, bend, widths):
    """The outline of a bent, tapering limb, open at its start and round at its end."""
    (x0, y0), (x2, y2) = start, end
    bow = bend / math.hypot(x2 - x0, y2 - y0)
    x1, y1 = (x0 + x2) / 2 + (y2 - y0) * bow, (y0 + y2) / 2 - (x2 - x0) * bow
    left, right = [], []
    for step in range(13):
        t = step / 12
        s = 1 - t
        x, y = s * s * x0 + 2 * s * t * x1 + t * t * x2, s * s * y0 + 2 * s * t * y1 + t * t * y2
        dx, dy = s * (x1 - x0) + t * (x2 - x1), s * (y1 - y0) + t * (y2 - y1)
        half = (s * widths[0] + t * widths[1]) / 2 / math.hypot(dx, dy)
        left.append(f"{x + dy * half:.2f} {y - dx * half:.2f}")
        right.append(f"{x - dy * half:.2f} {y + dx * half:.2f}")
    return f"M{'L'.join(left)}A{widths[1] / 2} {widths[1] / 2} 0 0 1 {'L'.join(reversed(right))}"


def stick(path, colour, width):
    """A cord with a monster's outline: a staff, a bone, a tail."""
    return cord(path, colour, width, 2.2)


def aura(path, colour, opacity=0.8):
    return blurred(2, fill(path, lit(colour), opacity))


def eye(x, y, rx, ry, *, skin=INK, lid=0.0, slant=0, iris=None, pupil=0.42, gaze=(0.35, 0.08)):
    """An eye whose `lid` covers that share of it; a positive `slant` lowers the lid towards the right."""
    ball, size = oval(x, y, rx, ry), rx * pupil
    px, py = x + rx * gaze[0], y + ry * gaze[1]
    edge = f"M{x - 2 * rx} {y - ry + 2 * ry * lid:.2f}h{4 * rx}"
    halo = blurred(2, fill(oval(x, y + ry * lid, rx + 1.5, ry * (1 - lid) + 1.5), EYE_WHITE, 0.55))
    return f"<g{HALO_OFF}>{halo}</g>" + flat(
        ball, EYE_WHITE,
        fill(oval(px, py, size * 1.4, size * 1.55), iris) if iris else "",
        fill(oval(px, py, size * (0.8 if iris else 1), size * 1.1), INK),
        fill(oval(px - size * 0.4, py - size * 0.4, size * 0.36), lit(WHITE)),
        pivot(slant, x, y, fill(f"{edge}v-30h{-4 * rx}z", skin), line(edge, INK, 2.2)) if lid else "",
        edge=2,
    )


def mouth(path, *contents):
    return flat(path, MOUTH, *contents, edge=2)


def teeth(path):
    return flat(path, TOOTH, edge=1.3)


def fist(x, y, colour):
    knuckles = "M-5-3q2-4 7-3q5 1 4.5 6q0 6-6 6q-7 0-5.5-9z"
    return at(x, y, shaded(knuckles, colour, line("M2-1.5h5M2 2h5", INK, 1.2), depth=2, edge=2.4))
