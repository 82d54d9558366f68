"""Small SVG builders for props and scenery. An outline is path data; everything else is a fragment."""

import math
import zlib

from kit import INK


def oval(x, y, rx, ry=None):
    """The outline of an ellipse around (x, y)."""
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0z"


def box(x, y, width, height, r=0):
    """The outline of a rectangle with rounded corners."""
    w, h = width - 2 * r, height - 2 * r
    return f"M{x + r} {y}h{w}q{r} 0 {r} {r}v{h}q0 {r} {-r} {r}h{-w}q{-r} 0 {-r} {-r}v{-h}q0 {-r} {r} {-r}z"


def spikes(x, y, outer, inner, points):
    """The outline of a star with one point straight up."""
    corners = [((outer, inner)[i % 2], math.pi * i / points) for i in range(2 * points)]
    return "M" + "L".join(f"{x + r * math.sin(a):.2f} {y - r * math.cos(a):.2f}" for r, a in corners) + "z"


def fill(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" opacity="{opacity}"/>'


def line(outline, colour=INK, width=3, opacity=1):
    return f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def inked(outline, colour, width=3, ink=INK):
    return f'<path d="{outline}" fill="{colour}" stroke="{ink}" stroke-width="{width}"/>'


def cord(outline, colour, width, edge=2.5):
    """A thick line with an ink edge: a rope, a pole, a twig."""
    return line(outline, INK, width + 2 * edge) + line(outline, colour, width)


def at(x, y, *parts, scale=1, turn=0, flip=False):
    across = -scale if flip else scale
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({across} {scale})">{"".join(parts)}</g>'


def faded(opacity, *parts):
    return f'<g opacity="{opacity}">{"".join(parts)}</g>'


def _name(*content):
    """An id that is the same for equal definitions, so that fragments can carry their own."""
    return f"d{zlib.crc32(repr(content).encode()):x}"


def within(outline, *parts):
    name = _name(outline)
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{"".join(parts)}</g>'


def blurred(radius, *parts):
    name = _name("blur", radius)
    return (
        f'<filter id="{name}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{radius}"/>'
        f'</filter><g filter="url(#{name})">{"".join(parts)}</g>'
    )


def ramp(outline, *colours):
    """Fills an outline with a gradient from its top to its bottom."""
    name = _name(colours)
    stops = "".join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + fill(outline, f"url(#{name})")


def glow(x, y, radius, colour, opacity=1):
    name = _name("glow", colour)
    stops = f'<stop stop-color="{colour}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + fill(oval(x, y, radius), f"url(#{name})", opacity)


def form(outline, tones, *details, depth=5, edge=3):
    """A solid lit from the top left, in (light, base, shade) tones, with details kept inside its ink edge."""
    light, base, shade = tones
    lit = at(-0.8 * depth, -depth, ramp(outline, light, base))
    return within(outline, fill(outline, shade), lit, *details) + (line(outline, INK, edge) if edge else "")


def shine(outline, width=3, opacity=0.7):
    return line(outline, "#fff", width, opacity)


def twinkle(x, y, size, colour="#fff"):
    return at(x, y, fill("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10z", colour), scale=size / 10)
