"""The interface's palette, and the brushes that give all its forms the same outline, shade and shine."""

import math
import zlib
from typing import NamedTuple

from brushes import at, fill, ramp, within
from kit import INK


class Paint(NamedTuple):
    """A material: its lit edge, the top and the bottom of its face, and its shaded edge."""

    light: str
    top: str
    bottom: str
    shade: str


GOLD = Paint("#fffbd6", "#ffe45c", "#ffab24", "#e0771a")
ORANGE = Paint("#fff0a8", "#ffcb45", "#f68a1c", "#d66616")
SILVER = Paint("#ffffff", "#f0f6ff", "#b4c3dc", "#8593b8")
BRONZE = Paint("#ffdcb4", "#f0a566", "#c56c38", "#934628")
TIN = Paint("#c5c3d6", "#9a97b2", "#77738f", "#57526f")
WOOD = Paint("#f7cf92", "#dc9a55", "#bb733c", "#8a4c2c")
DARK_WOOD = Paint("#c98a5c", "#96583a", "#74402f", "#542b28")
GREEN = Paint("#f0ffb8", "#b2f04a", "#4fbb33", "#2c8a3a")
RED = Paint("#ffc4b0", "#ff7361", "#e2374a", "#ab2146")
BLUE = Paint("#dcfaff", "#6fd8ff", "#2f92ec", "#2563c4")
PURPLE = Paint("#ecd4ff", "#bb84ff", "#7d48d8", "#5a2fb0")
MIRE = Paint("#a37be6", "#6a3fb8", "#48288a", "#351d66")
CREAM = Paint("#ffffff", "#fffaea", "#ffecc2", "#ecc990")
WHITE = Paint("#ffffff", "#ffffff", "#e4e0f5", "#b6aed6")
SKIN = Paint("#fff1de", "#ffd9b0", "#ffc596", "#e89c74")


def _id(*content):
    """Equal definitions get equal names, so that fragments can be combined freely."""
    return f"i{zlib.crc32(repr(content).encode()):x}"


def mirrored(body):
    return f'<g transform="scale(-1 1)">{body}</g>'


def swollen(outline, colour, by):
    """The outline filled and grown on all sides."""
    return f'<path d="{outline}" fill="{colour}" stroke="{colour}" stroke-width="{2 * by:g}"/>'


def fading(outline, colour, core=0):
    """A fill that is solid out to the core's share of its radius and gone at the edge."""
    name = _id("glow", colour, core)
    return (
        f'<radialGradient id="{name}"><stop offset="{core}" stop-color="{colour}"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>' + fill(outline, f"url(#{name})")
    )


def edge(outline, colour, dx, dy):
    """The sliver of a form that it uncovers when moved by (dx, dy)."""
    name = _id("edge", outline, dx, dy)
    mask = fill(outline, "#fff") + at(dx, dy, fill(outline, "#000"))
    return f'<mask id="{name}">{mask}</mask><g mask="url(#{name})">{fill(outline, colour)}</g>'


def form(outline, paint, depth=4, ink=3, marks=""):
    """A solid lit from the top left; the marks are drawn on its face."""
    return (
        (swollen(outline, INK, ink) if ink else "")
        + ramp(outline, paint.top, paint.bottom)
        + edge(outline, paint.shade, -depth * 0.6, -depth)
        + edge(outline, paint.light, depth * 0.3, depth * 0.55)
        + (within(outline, marks) if marks else "")
    )


def words(text, size, colour="#fff", ink=3):
    """A line of the game's font standing centred on the origin, outlined and with a drop edge."""
    font = f'font-family="Andika" font-weight="bold" font-size="{size}" text-anchor="middle"'
    weight = size / 28
    outline = f'<text {font} fill="{INK}" stroke="{INK}" stroke-width="{2 * ink + weight:g}">{text}</text>'
    face = f'<text {font} fill="{colour}" stroke="{colour}" stroke-width="{weight:g}">{text}</text>'
    return at(0, ink * 0.7, outline) + outline + face


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def rounded(corners, share=0.2):
    """A polygon whose corners are cut round by a share of each side."""

    def towards(corner, other):
        return " ".join(f"{a + (b - a) * share:.2f}" for a, b in zip(corner, other))

    neighbours = zip(corners[-1:] + corners[:-1], corners, corners[1:] + corners[:1])
    bends = [f"{towards(c, before)}Q{c[0]:.2f} {c[1]:.2f} {towards(c, after)}" for before, c, after in neighbours]
    return "M" + "L".join(bends) + "Z"


def star(radius, waist=0.54, points=5):
    return rounded([polar(radius * (waist if i % 2 else 1), i * 180 / points) for i in range(2 * points)])


def sunburst(radius, beams):
    """Beams round the origin, as wide as the gaps between them."""
    pitch = 360 / beams
    rims = [(*polar(radius, (i - 0.25) * pitch), *polar(radius, (i + 0.25) * pitch)) for i in range(beams)]
    return "".join("M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}Z".format(*rim) for rim in rims)
