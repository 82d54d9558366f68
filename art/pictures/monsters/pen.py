"""The marks that monsters are drawn with. Each function returns an SVG fragment, or path data where it says so."""

import math
import zlib

from kit import INK

OUTLINE = 2.7
FINE = 1.8
WHITE = "#ffffff"
SHADOW = "#3a1466"
MOUTH = "#6e1b3f"
TONGUE = "#ff6f8b"
TOOTH = "#fffaea"
GOLD = "#ffc93a"

EYE_WHITE = "white"
HALO_OFF = ' display="none"'
"""Two markers in an eye, which the night look replaces to light it."""

DEFS = """
<filter id="far" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">
  <feColorMatrix values=".76 0 0 0 .02  0 .72 0 0 .01  0 0 .8 0 .04  0 0 0 1 0"/>
</filter>
<filter id="blur" x="-100%" y="-100%" width="300%" height="300%"><feGaussianBlur stdDeviation="2"/></filter>"""

_EVERYWHERE = "M-400-400h800v800h-800z"


def channels(colour):
    return tuple(bytes.fromhex(colour[1:]))


def lit(colour):
    """The same colour, written so that it keeps shining at night."""
    return "rgb({},{},{})".format(*channels(colour))


def group(*parts):
    return "".join(parts)


def move(x, y, *parts, angle=0, scale=1):
    """Puts parts drawn about the origin at a place."""
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({angle:.2f}) scale({scale:.3f})">{group(*parts)}</g>'


def turn(angle, x, y, *parts):
    """Turns parts clockwise about a joint."""
    return f'<g transform="rotate({angle:.2f} {x} {y})">{group(*parts)}</g>'


def mirror(*parts):
    return f'<g transform="scale(-1 1)">{group(*parts)}</g>'


def far(*parts):
    """Parts on the far side of the body, in its shadow."""
    return f'<g filter="url(#far)">{group(*parts)}</g>'


def oval(x, y, rx, ry=None):
    """Path data of an ellipse."""
    arc = f"a{rx:.2f} {ry or rx:.2f} 0 1 0"
    return f"M{x - rx:.2f} {y:.2f}{arc} {2 * rx:.2f} 0{arc} {-2 * rx:.2f} 0z"


def shag(points, depth, sweep=0.0):
    """Path data of a clockwise outline with a curved tuft between each two points; `sweep` combs them along it."""
    path = "M{} {}".format(*points[0])
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        dx, dy = x1 - x0, y1 - y0
        out = depth / math.hypot(dx, dy)

        def at(along, away):
            return f"{x0 + dx * along + dy * out * away:.2f} {y0 + dy * along - dx * out * away:.2f}"

        path += f"Q{at(0.2 + sweep * 0.1, 0.7)} {at(0.5 + sweep, 1)}Q{at(0.85 + sweep * 0.3, 0.55)} {x1} {y1}"
    return path


def hose(start, end, bend, widths):
    """Path data of a bent, tapering limb, open at its start and round at its end."""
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


def patch(path, colour, opacity=1):
    """A flat shape without an outline."""
    return f'<path d="{path}" fill="{colour}" opacity="{opacity:.2f}"/>'


def line(path, width=FINE, colour=INK, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" opacity="{opacity:.2f}"/>'


def gloss(path, width=2.4):
    return line(path, width, WHITE, 0.7)


def cord(path, width, colour):
    """An outlined stroke: a stick, a bone, a tail."""
    return line(path, width + 2 * OUTLINE - 1) + line(path, width, colour)


def glow(path, colour, opacity=0.8):
    return f'<g filter="url(#blur)">{patch(path, lit(colour), opacity)}</g>'


def inside(path, *parts):
    name = f"clip{zlib.crc32(path.encode())}"
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{group(*parts)}</g>'


def flat(path, colour, *markings, outline=FINE):
    """A small outlined shape, with markings that stay inside it."""
    return patch(path, colour) + (inside(path, *markings) if markings else "") + line(path, outline)


def form(path, colour, *markings, depth=5, outline=OUTLINE):
    """A rounded shape lit from the top left; `depth` is the width of its shade. An open path has an open outline."""
    beyond = f'<path d="{_EVERYWHERE}{path}" fill-rule="evenodd" fill="{SHADOW}" opacity=".24"/>'
    shade = move(-depth * 0.7, -depth, beyond)
    shine = 1.1 + depth * 0.2
    light = move(shine * 0.7, shine * 0.9, line(path, shine * 1.7, "#fffbe0", 0.36))
    return flat(path, colour, *markings, shade, light, outline=outline)


def eye(x, y, rx, ry, *, skin=INK, lid=0.0, slant=0, iris=None, pupil=0.42, gaze=(0.35, 0.08)):
    """An eye whose `lid` covers that share of it; a positive `slant` lowers the lid towards the right."""
    ball, size = oval(x, y, rx, ry), rx * pupil
    px, py = x + rx * gaze[0], y + ry * gaze[1]
    edge = f"M{x - 2 * rx} {y - ry + 2 * ry * lid:.2f}h{4 * rx}"
    return f"<g{HALO_OFF}>{_halo(x, y + ry * lid, rx, ry * (1 - lid))}</g>" + flat(
        ball, EYE_WHITE,
        patch(oval(px, py, size * 1.4, size * 1.55), iris) if iris else "",
        patch(oval(px, py, size * (0.8 if iris else 1), size * 1.1), INK),
        patch(oval(px - size * 0.4, py - size * 0.4, size * 0.36), lit(WHITE)),
        turn(slant, x, y, patch(f"{edge}v-30h{-4 * rx}z", skin), line(edge, 2.2)) if lid else "",
        outline=2,
    )


def _halo(x, y, rx, ry):
    return f'<path d="{oval(x, y, rx + 1.5, ry + 1.5)}" fill="{EYE_WHITE}" opacity=".55" filter="url(#blur)"/>'


def mouth(path, *contents):
    return flat(path, MOUTH, *contents, outline=2)


def teeth(path):
    return flat(path, TOOTH, outline=1.3)


def fist(x, y, colour):
    knuckles = "M-5-3q2-4 7-3q5 1 4.5 6q0 6-6 6q-7 0-5.5-9z"
    return move(x, y, form(knuckles, colour, line("M2-1.5h5M2 2h5", 1.2), depth=2, outline=2.4))
