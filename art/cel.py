"""Cel-shaded SVG fragments: outlined forms lit from the top left, and the marks drawn on them.

A palette is (base, shade, highlight).
"""

import math
import zlib

from kit import INK

GOLD = ("#ffc933", "#e8891c", "#fff3a6")
RED = ("#f5453d", "#bf2444", "#ff9d85")
STEEL = ("#c9d6e6", "#8593b5", "#ffffff")
IRON = ("#6c7398", "#474a70", "#aab4d6")
WOOD = ("#d99a55", "#a5643a", "#f7cd8c")
CREAM = ("#fff4dc", "#e3c5a4", "#ffffff")


def place(body, x=0, y=0, turn=0, scale=1, y_scale=None):
    """Scales and turns a fragment about its origin, then moves that origin to (x, y)."""
    scales = f"{scale:.3f} {scale if y_scale is None else y_scale:.3f}"
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scales})">{body}</g>'


def faded(body, opacity):
    return f'<g opacity="{opacity:.2f}">{body}</g>'


def clipped(body, outline):
    name = f"clip{zlib.crc32(outline.encode())}"
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{body}</g>'


def fill(outline, colour, ink=0):
    """A flat shape, with an ink line of the given width round it."""
    return f'<path d="{outline}" fill="{colour}" stroke="{INK}" stroke-width="{ink:.2f}"/>'


def line(path, colour=INK, width=2):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:.2f}"/>'


def rod(path, colour, width, ink=2):
    """A coloured line with an ink edge."""
    return line(path, INK, width + 2 * ink) + line(path, colour, width)


def form(outline, palette, depth=4, marks="", ink=3):
    """A solid: shaded `depth` deep at the bottom right, rimmed with light opposite, with marks on its surface."""
    base, shade, light = palette
    rim = depth * 0.55
    lit = fill(outline, light) + place(fill(outline, base), rim * 0.7 + depth * 0.6, rim + depth + ink / 2)
    surface = place(clipped(lit, outline), -depth * 0.6, -depth)
    return fill(outline, shade) + clipped(surface + marks, outline) + line(outline, INK, ink)


def polar(degrees, radius, x=0, y=0):
    """The point at that angle, clockwise from the right, and distance from (x, y)."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def point(xy):
    return f"{xy[0]:.2f} {xy[1]:.2f}"


def polygon(corners):
    return "M" + "L".join(map(point, corners)) + "z"


def oval(x, y, rx, ry=None):
    arc = f"a{rx:.2f} {rx if ry is None else ry:.2f} 0 1 1"
    return f"M{x - rx:.2f} {y:.2f}{arc} {2 * rx:.2f} 0{arc} {-2 * rx:.2f} 0z"


def slab(left, top, width, height, corner=3):
    """The outline of a box with rounded corners."""
    r, across, down = corner, width - 2 * corner, height - 2 * corner
    return (
        f"M{left + r} {top}h{across}q{r} 0 {r} {r}v{down}q0 {r} {-r} {r}"
        f"h{-across}q{-r} 0 {-r} {-r}v{-down}q0 {-r} {r} {-r}z"
    )


def star(radius, tips=5, waist=0.52):
    return polygon(polar(180 * i / tips - 90, radius * (waist if i % 2 else 1)) for i in range(2 * tips))


def twinkle(x, y, radius, colour="#fff", ink=0):
    """A four-pointed glint."""
    hollows = "".join(
        f"Q{point(polar(angle - 45, radius * 0.2, x, y))} {point(polar(angle, radius, x, y))}"
        for angle in (90, 180, 270, 360)
    )
    return fill(f"M{point((x + radius, y))}{hollows}z", colour, ink)


def rivet(x, y, radius=2.2, colour="#eef3fb"):
    return fill(oval(x, y, radius), colour, 1.3)
