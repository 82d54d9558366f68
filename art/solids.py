"""The finishes that make an outline a solid lit from the top left.

Each takes the outline, its material, and marks that stay on its surface. `depth` is the width of its shade and `edge`
that of its ink line.
"""

from brushes import at, fill, line, ramp, sliver, swollen, within
from kit import INK

SHADOW = "#3a1466"
OUTLINE = 2.7
_EVERYWHERE = "M-400-400h800v800h-800z"


def flat(outline, colour, *marks, edge=1.8):
    """Unshaded, for what is small or thin."""
    return fill(outline, colour) + (within(outline, *marks) if marks else "") + line(outline, INK, edge)


def shaded(outline, colour, *marks, depth=5, edge=OUTLINE):
    """Shade and light are laid over one colour and its marks, as on a hide. An open outline stays open."""
    beyond = f'<path d="{_EVERYWHERE}{outline}" fill-rule="evenodd" fill="{SHADOW}" opacity=".24"/>'
    rim = 1.1 + depth * 0.2
    light = at(rim * 0.7, rim * 0.9, line(outline, "#fffbe0", rim * 1.7, 0.36))
    return flat(outline, colour, *marks, at(-depth * 0.7, -depth, beyond), light, edge=edge)


def form(outline, tones, *marks, depth=5, edge=3):
    """Soft: the light runs down into the base tone. For props and scenery."""
    lit = at(-0.8 * depth, -depth, ramp(outline, tones.light, tones.base))
    return within(outline, fill(outline, tones.shade), lit, *marks) + line(outline, INK, edge)


def cel(outline, tones, *marks, depth=4, edge=3):
    """Hard: three flat tones, the light only as a rim. For machines and effects."""
    rim = depth * 0.55
    lit = fill(outline, tones.light) + at(rim * 0.7 + depth * 0.6, rim + depth + edge / 2, fill(outline, tones.base))
    return flat(outline, tones.shade, at(-depth * 0.6, -depth, within(outline, lit)), *marks, edge=edge)


def glossy(outline, paint, *marks, depth=4, edge=3):
    """Bevelled, with the ink outside the outline. For the interface, whose materials are `Paint`."""
    return (
        (swollen(outline, INK, edge) if edge else "")
        + ramp(outline, paint.top, paint.bottom)
        + sliver(outline, paint.shade, -depth * 0.6, -depth)
        + sliver(outline, paint.light, depth * 0.3, depth * 0.55)
        + (within(outline, *marks) if marks else "")
    )
