"""What every picture is drawn with: placing, fills, strokes and light. Each function returns an SVG fragment."""

import zlib

from kit import INK
from shapes import oval


def _name(*content):
    """An id that is the same for equal definitions, so that fragments can carry their own."""
    return f"id{zlib.crc32(repr(content).encode()):x}"


def group(*parts):
    return "".join(parts)


def at(x, y, *parts, scale=1, y_scale=None, turn=0, flip=False):
    """Scales parts about their origin and turns them clockwise, then moves that origin to (x, y)."""
    scales = f"{-scale if flip else scale:.3f} {scale if y_scale is None else y_scale:.3f}"
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scales})">{group(*parts)}</g>'


def pivot(degrees, x, y, *parts):
    """Turns parts clockwise about a joint."""
    return f'<g transform="rotate({degrees:.2f} {x} {y})">{group(*parts)}</g>'


def mirrored(*parts):
    return at(0, 0, *parts, flip=True)


def faded(opacity, *parts):
    return f'<g opacity="{opacity:.2f}">{group(*parts)}</g>'


def within(outline, *parts):
    name = _name(outline)
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{group(*parts)}</g>'


def filtered(effect, *parts):
    """Passes the parts through SVG filter primitives."""
    name = _name(effect)
    return (
        f'<filter id="{name}" x="-100%" y="-100%" width="300%" height="300%" color-interpolation-filters="sRGB">'
        f'{effect}</filter><g filter="url(#{name})">{group(*parts)}</g>'
    )


def blurred(radius, *parts):
    return filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', *parts)


def haloed(colour, rim, spread, *parts):
    """Lays a solid rim round the parts' silhouette and a soft halo that is gone `spread` beyond it, both in one
    colour, to lift the parts off a background of their own hue."""
    effect = (
        f'<feMorphology in="SourceAlpha" operator="dilate" radius="{rim}" result="rim"/>'
        f'<feMorphology in="SourceAlpha" operator="dilate" radius="{rim + spread * 0.3}"/>'
        f'<feGaussianBlur stdDeviation="{spread * 0.23}"/>'
        '<feComponentTransfer><feFuncA type="linear" slope="0.85"/></feComponentTransfer>'
        f'<feMerge result="shape"><feMergeNode/><feMergeNode in="rim"/></feMerge>'
        f'<feFlood flood-color="{colour}"/><feComposite operator="in" in2="shape"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
    )
    return filtered(effect, *parts)


def recoloured(matrix, *parts):
    return filtered(f'<feColorMatrix values="{matrix}"/>', *parts)


def backlit(*parts, through=0.36):
    """Lets that share of the sky through whatever is pure white. Under the night's darkest tints nothing else can
    shine."""
    # The mask rises from 0 at a channel sum of 2.8 to `through` at pure white.
    rise = f"{5 * through:g} " * 3
    whiteness = f'<feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  {rise}0 {-14 * through:g}" result="white"/>'
    return filtered(f'{whiteness}<feComposite in="SourceGraphic" in2="white" operator="out"/>', *parts)


def fill(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" opacity="{opacity:.2f}"/>'


def inked(outline, colour, width=3, ink=INK):
    """A fill with a line round it."""
    return f'<path d="{outline}" fill="{colour}" stroke="{ink}" stroke-width="{width:.2f}"/>'


def swollen(outline, colour, by):
    """A fill grown on all sides."""
    return inked(outline, colour, 2 * by, colour)


def ramp(outline, *colours):
    """Fills an outline with a gradient from its top to its bottom."""
    name = _name(colours)
    stops = "".join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + fill(outline, f"url(#{name})")


def fading(outline, colour, core=0, opacity=1):
    """A fill that is solid out to the core's share of its radius and gone at the edge."""
    name = _name(colour, core)
    stops = f'<stop offset="{core}" stop-color="{colour}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + fill(outline, f"url(#{name})", opacity)


def glow(x, y, radius, colour, opacity=1):
    return fading(oval(x, y, radius), colour, opacity=opacity)


def sliver(outline, colour, dx, dy):
    """Fills what an outline uncovers when it is moved by (dx, dy)."""
    name = _name(outline, dx, dy)
    mask = fill(outline, "#fff") + at(dx, dy, fill(outline, "#000"))
    return f'<mask id="{name}">{mask}</mask><g mask="url(#{name})">{fill(outline, colour)}</g>'


def line(outline, colour=INK, width=3, opacity=1):
    return f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" opacity="{opacity:.2f}"/>'


def cord(outline, colour, width, edge=2.5):
    """A thick line with an ink edge: a rope, a pole, a twig."""
    return line(outline, INK, width + 2 * edge) + line(outline, colour, width)


def shine(outline, width=3, opacity=0.7):
    return line(outline, "#fff", width, opacity)


def twinkle(x, y, radius, colour="#fff", edge=0):
    """A four-pointed glint."""
    r, waist = radius, radius / 10
    outline = f"M0 {-r}Q{waist} {-waist} {r} 0Q{waist} {waist} 0 {r}Q{-waist} {waist} {-r} 0Q{-waist} {-waist} 0 {-r}z"
    return at(x, y, inked(outline, colour, edge))


def rivets(*places, size=2.2, colour="#f1f4ff"):
    return "".join(inked(oval(x, y, size), colour, 1.4) for x, y in places)


def words(text, size, colour="#fff", edge=3):
    """A line of the game's font standing centred on the origin, outlined and with a drop edge."""
    font = f'font-family="Andika" font-weight="bold" font-size="{size}" text-anchor="middle"'
    weight = size / 28
    outline = f'<text {font} fill="{INK}" stroke="{INK}" stroke-width="{2 * edge + weight:g}">{text}</text>'
    face = f'<text {font} fill="{colour}" stroke="{colour}" stroke-width="{weight:g}">{text}</text>'
    return at(0, edge * 0.7, outline) + outline + face
