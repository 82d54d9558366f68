"""World 4: basalt, ash and veins of lava."""

from brushes import at, blurred, fill, glow, line, ramp, within
from solids import form
from tones import Tones

from . import scenery, terrain
from .scenery import land, pebble, repeated, scatter, specks, swell, two_tone
from .terrain import MOUNTAIN_PERIOD

SKY = ("#5a1450", "#ff8a48")
MOUNTAIN_OPACITY = 0.72
SOIL = ("#6a4c62", "#593e58", "#48324e", "#382644")
ASH = Tones("#f0e2e4", "#bba6b8", "#8a7494")
STONE = pebble("#94788c", "#745a74", "#2f2040")
SHARD = form("M-9 2l-3-13 6 3 4-14 7 12 5-4 1 16z", Tones("#ffc46a", "#ff7a3c", "#d0402c"), depth=3, edge=1.8)


def cloud():
    return scenery.cloud("#ffd8c8", "#c898a8")


def lava(course, width=4):
    return (
        blurred(3, line(course, "#ff4a20", width * 2.2, 0.7)) + line(course, "#ff7a24", width)
        + line(course, "#ffe470", width * 0.36)
    )


def tiles():
    facets = fill("M-54-54H4L-8-14-54 2zM54 54H-6l14-34 46-14z", "#fff", 0.08)
    veined = terrain.tile(
        ("#8e7290", "#684e74", SOIL[3]), facets, lava("M-16-54l8 24-10 16 20 14-2 16 14 12M2 0l20-8 8 4", 3.2),
        specks(SOIL[2], (4, -24, 3), (-32, 12, 2.5), (36, 14, 2)),
    )
    pits = "".join(
        specks("#a88ca4", (x, y + 2, r)) + specks(SOIL[2], (x, y, r))
        for x, y, r in ((-20, -12, 10), (20, 18, 8), (22, -20, 5), (-22, 26, 5), (0, 6, 3))
    )
    return (
        veined,
        terrain.tile(("#82688a", "#5e466c", SOIL[3]), facets, pits, specks("#ff7a24", (-20, -10, 4), (20, 20, 3)))
    )


def top_layer():
    fringe = "l-10 5-9-5-14 5-12-5-9 4-13-4-12 6-11-6-9 0"
    return terrain.top_layer(ASH, fringe, "", line("M40 10l4 6-3 6M82 10l-3 7", ASH.shade, 1.6),
                             specks("#ff7a24", (62, 19, 1.5)))


def ground():
    spire = two_tone("M-22 2l8-16 7 3 8-17 10 18 5-3 8 15z", "#86688a", "#644a70", "M1-28L4 2h22v-30z")
    behind = scatter(spire, (60, 33, 1), (210, 33, -0.7)) + scatter(SHARD, (140, 32, 0.9), (268, 32, -0.6))
    buried = (
        lava("M0 118l34-8 30 14 42-10 36 16 44-14 40 10 38-14 35 6", 5)
        + lava("M106 114l8-22 18-8M226 126l-8 26 14 18M34 110l-6-18", 3)
        + scatter(STONE, (70, 88, 0.8), (250, 88, -0.9), (120, 172, 1.3), (30, 196, -0.8), (262, 208, 1))
        + specks("#ff7a24", (180, 92, 2), (64, 158, 2), (180, 200, 2.5))
    )
    cracks = line("M50 34l5 9-4 9M186 34l-5 8 6 10", ASH.shade, 2)
    return terrain.ground(SOIL, ASH, "l14 11 16-10 22 14 18-13 14 7 16-9 24 13 14-11 11.5-2", behind, buried, cracks)


def cone(lit, shaded):
    """An erupting mountain 230 tall, standing on the origin."""
    outline = "M-240 0C-130-50-70-130-44-222q10-8 20-2 22 8 44 0 12-6 22 2C70-130 130-50 240 0z"
    flow = ("M-50-230H50l2 34"
            "q-8 6-12-6-6 14 2 48 2 14-7 12-10-20-13-52-8-8-12 6 4 50-4 92-6 12-11 0 2-50-7-88-8-10-14 4"
            "-2 24-12 34-9 2-7-9l3-31-12 4z")
    streaks = line("M-2-206q4 40 0 76M30-204q0 20 4 40M-34-204l-4 16", "#ffe470", 2.5, 0.8)
    ribs = line("M-52-150Q-74-90-120-50M-28-110q-8 44-36 80M60-120q20 50 60 84", "#2f1844", 5, 0.2)
    return (
        glow(0, -226, 66, "#ff8a3c", 0.8) + two_tone(outline, lit, shaded, "M14-230C20-150 50-90 60 0h190V-230z")
        + within(outline, ribs, ramp(flow, "#ffc83c", "#ff5a20", "#e02c30"), streaks)
        + specks("#ffc850", (-18, -246, 4), (8, -262, 5), (28, -242, 3), (-4, -238, 2.5), (-30, -266, 2.5))
    )


def mountains():
    p = MOUNTAIN_PERIOD
    ridge = ("M0 236"
             "l26-30 18 12 30-36 26 40 30-10 34 26 40-22 22 12 36-40 28 34 24-8 30 24 36-34 30 26 20-8 21 14V440H0z")
    return (
        repeated(p, at(410, 290, cone("#8c4878", "#70386c"), scale=0.7, flip=True))
        + repeated(p, at(190, 304, cone("#9c4c74", "#783868"), scale=1.03))
        + repeated(p, at(0, 16, ramp(ridge, "#6c3468", "#c8505c")))
        + ramp(land(p, 290, 5, 2, 1), "#ff9a40", "#d8484c") + line(swell(p, 290, 5, 2, 1)[1], "#ffd870", 3)
        + ramp(land(p, 312, 9, 3, 4), "#763868", "#582c60")
    )


def island():
    crag = form("M-28 4l8-50 10 6 8-62 16 44 8-8 8 70z", Tones("#a88ca4", "#7c6084", "#54406a"),
                lava("M-2-70l4 24-8 16 6 22", 3), depth=8)
    return (
        at(344, 282, crag) + scatter(SHARD, (54, 279, 1.9), (250, 274, -1), (150, 274, 0.8))
        + terrain.island(SOIL, ASH, lava("M70 330l40 14 36-6 40 18 46-12 40 6 50-20M186 356l10 26", 5))
    )
