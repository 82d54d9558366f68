"""How tiles, their top layers and the ground are built, and the measures that make them join."""

from brushes import at, fill, line, ramp, shine, within
from kit import INK
from solids import form
from tones import Tones

from .scenery import land, repeated, swell

GROUND_PERIOD = 299
MOUNTAIN_PERIOD = 450
SURFACE = 30
"""Where the ground's ink line runs; it meets the lowest tiles, and feet sink five units into it."""

BLOCK = "M-42-52Q0-53 42-52q10 0 10 10 1.5 42 0 84 0 10-10 10Q0 53-42 52q-10 0-10-10-1.5-42 0-84 0-10 10-10z"


def tile(tones, *details):
    """115 by 115, with details drawn about its centre. It is lit from above, as it may be mirrored."""
    light, base, shade = tones
    bevel = fill("M-54-54V54H54V-54h-7V32q0 12-12 12H-35q-12 0-12-12V-54z", shade, 0.55)
    gleam = shine("M-40-46H16M26-46h12", 3, 0.3)
    return at(57.5, 57.5, within(BLOCK, ramp(BLOCK, light, base), *details, bevel, gleam), line(BLOCK))


def top_layer(tones, fringe, behind="", *details):
    """115 by 30; the fringe is the lower edge, running left from (107, 22) to (8, 22)."""
    outline = f"M9 10H106q6.5 0 6.5 6T107 22{fringe}Q2.5 22 2.5 16T9 10z"
    light, base, shade = tones
    body = within(outline, fill(outline, shade), at(0, -3.5, fill(outline, base)),
                  line("M12 13.5h46m9 0h12m8 0h16", light, 3), *details)
    return at(0, -0.8, behind, body, line(outline, INK, 2.8))


def ground(soil, crust, fringe, behind, buried, strewn=""):
    """300 by 250: strata of soil under a crust, whose fringe spans half a period."""
    p = GROUND_PERIOD
    strata = "".join(
        fill(land(p, y, 5, crests, y, 260), colour) + line(swell(p, y, 5, crests, y)[1], soil[0], 2, 0.35)
        for y, crests, colour in zip((104, 156, 208), (2, 1, 2), soil[1:])
    )
    hem = f"M{-p} 54{fringe * 6}"
    slab = f"{hem}V{SURFACE}H{-p}z"
    light, base, shade = crust
    cover = (
        at(0, 7, fill(slab, INK, 0.2)) + fill(slab, shade) + within(slab, at(0, -6, fill(slab, base)))
        + line(hem) + line(f"M{-p} {SURFACE}H{2 * p}")
    )
    gleam = line("M12 36.5h62m12 0h16M140 36.5h40m12 0h70", light, 4)
    return (
        repeated(p, behind) + fill(f"M-10 {SURFACE}H310V260H-10z", soil[0]) + strata + repeated(p, buried)
        + cover + repeated(p, gleam, strewn)
    )


def island(soil, crust, *buried):
    """A floating scrap of a world for a picture of 400 by 400; things stand on y 290."""
    rock = ("M34 296"
            "c2 24 14 38 34 42 6 20 26 28 46 24 12 22 36 22 50 16 14 22 50 24 68 2 20 8 44 0 54-20 22 2 40-8 46-24"
            " 20-4 32-18 34-40z")
    bands = fill(land(400, 342, 5, 3, 1, 400), soil[1]) + fill(land(400, 370, 4, 2, 2, 400), soil[2])
    slab = ("M40 280Q200 266 360 280c22 2 22 28 2 30-6 12-24 12-32 2-10 14-32 14-42 2-12 18-36 16-46 2-12 12-32 12-42 0"
            "-12 16-36 16-46 0-12 12-30 12-40-2-12 16-34 14-42 0-10 10-28 10-34-2-20-4-20-30 2-32z")
    return (
        form(rock, Tones(soil[0], soil[0], soil[2]), bands, *buried, at(0, 8, fill(slab, INK, 0.2)), depth=8, edge=4)
        + form(slab, crust, shine("M40 289q20-3 44-4m12-1h12", 4, 0.45), depth=7, edge=4)
    )
