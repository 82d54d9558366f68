"""World 2: sandstone and drifts before the pyramids."""

from brushes import at, cord, fill, inked, line, ramp, within
from shapes import oval
from solids import form
from tones import Tones

from . import scenery, terrain
from .scenery import cactus, land, pebble, repeated, scatter, specks, swell, two_tone
from .terrain import MOUNTAIN_PERIOD

SKY = ("#5c9cf0", "#b4e0f0", "#fff6b0")
MOUNTAIN_OPACITY = 0.72
SOIL = ("#e09a52", "#d08444", "#b96c3c", "#9c5536")
SAND = Tones("#fffbd0", "#ffdf7e", "#eab04e")
CARVING = "#a85f34"
STONE = pebble("#f5c88a", "#d89c5e", "#9c5536")
DRY_GRASS = line("M0 2l-8-11M0 2l-2-16M1 2l5-14M2 2l10-8", "#a8843a", 2)

cloud = scenery.streak_cloud


def carved(outline, width=3):
    return at(0, 2, line(outline, "#ffe0a0", width, 0.8)) + line(outline, CARVING, width)


def tiles():
    bricks = terrain.tile(
        ("#f2b868", "#dc964e", CARVING), fill("M-54-16H12V18H-54zM-18 18h72v36h-72z", "#c97c3e", 0.3),
        carved("M-54-16H54M-54 18H54M-20-54v38M12-16v34M-18 18v36"), carved("M34-16l-4 8 5 5", 1.8),
        specks(CARVING, (-32, 2, 1.8), (-24, 6, 1.3), (22, 32, 1.8), (14, -30, 1.5)),
    )
    rays = "".join(at(0, 3, carved("M0-20v-7"), turn=45 * i) for i in range(8))
    sun = terrain.tile(
        ("#f7c478", "#e2a258", CARVING), rays, fill(oval(0, 3, 13), "#d08444", 0.6), carved(oval(0, 3, 13)),
        carved("M-38-20v-10h10M38-20v-10H28M-38 26v10h10M38 26v10H28", 2.4),
    )
    return bricks, sun


def top_layer():
    fringe = "c-8 0-10 5-18 5s-12-6-22-5-12 6-22 6-14-7-22-6-9 2-15 0"
    return terrain.top_layer(SAND, fringe, "", specks("#d89c48", (30, 19, 1.2), (48, 21, 1), (88, 20, 1.2)))


def ground():
    dune = fill("M-50 2Q-20-2 0-14 20-4 56 2z", "#f7cf74") + fill("M0-14Q20-4 56 2H6Q10-6 0-14z", "#e8b25a")
    behind = scatter(dune, (70, 33, 1), (230, 33, 0.7)) + scatter(DRY_GRASS, (20, 32, 1), (196, 32, -1.2))
    behind += at(150, 32, cactus("#8cc860", "#5c9e54"), scale=0.29) + scatter(STONE, (276, 29, 0.7))
    fish = line("M-20 0H18M-10-8q3 8 0 16M-2-10q3 10 0 20M6-9q3 9 0 18M-20 0l-8-7M-20 0l-8 7", "#ffe9c0", 3)
    fish += fill("M14-10q16 3 18 10-2 7-18 10z", "#ffe9c0") + fill(oval(21, -2, 2), SOIL[3])
    buried = (
        at(200, 132, fish, turn=-10) + scatter(STONE, (50, 92, 0.9), (268, 90, -0.6), (90, 178, -1.2), (250, 204, 0.8))
        + specks(SOIL[3], (120, 88, 2), (130, 94, 1.5), (30, 134, 2.5), (108, 128, 2), (170, 186, 3))
        + line("M140 80h34m8 0h10M40 122h30M200 182h40", "#f5c88a", 2.5, 0.5)
    )
    ripples = line("M30 48q10-4 20 0M176 49q12-5 24 0", SAND.shade, 2)
    return terrain.ground(SOIL, SAND, "c16 0 22 12 40 12s24-11 42-11 18 7 32 7 22-8 35.5-8", behind, buried, ripples)


def pyramid(lit, shaded):
    """200 tall, standing on the origin."""
    outline = "M-190 0L-5-197q5-5 10 0L190 0z"
    courses = line("".join(f"M-200 {-y}H200" for y in range(22, 170, 22)), "#b8705a", 2, 0.25)
    joints = line("M-30-154v22M-62-110v22M-10-110v22M-40-88v22M-96-66v22M4-66v22M-56-44v22", "#b8705a", 2, 0.25)
    cap = fill("M-40-170h80V-210h-80z", "#fff8c8", 0.6)
    return two_tone(outline, lit, shaded, "M0-202L62 0H200V-202z") + within(outline, courses, joints, cap)


def mountains():
    p = MOUNTAIN_PERIOD
    mesa = two_tone(
        "M-110 0q34-40 40-110l8-8 4-58q0-10 12-10h40q10 0 11 10l3 34h10l3-18q12-8 22 0l6 50Q66-40 110 0z", "#e8b0a0",
        "#d0969c",
        "M-8-190q-6 70 8 100T10 0h110V-190z", line("M-80-160H80M-80-128H80M-90-92H90", "#f7cdb0", 6, 0.6),
    )
    far = repeated(p, at(420, 262, mesa), at(300, 250, pyramid("#f5ccb8", "#d4a0a8"), scale=0.66))
    near = repeated(p, at(160, 256, pyramid("#ffdcb0", "#dc9c94"), scale=1.08))
    dune = swell(p, 292, 13, 1, 4)[0]
    cacti = scatter(cactus("#bcd084", "#9cb878"),
                    *((x, dune(x) + 2, s) for x, s in ((70, 0.66), (112, -0.36), (340, -0.52))))
    return (
        far + near + ramp(land(p, 234, 12, 2, 1), "#f5c27c", "#ffeaa0") + line(swell(p, 234, 12, 2, 1)[1], "#ffe8ac", 3)
        + repeated(p, cacti) + ramp(land(p, 292, 13, 1, 4), "#f0b86c", "#ffe496")
        + line(swell(p, 292, 13, 1, 4)[1], "#ffe8ac", 3)
    )


def island():
    limbs = "M0 0V-104M0-44q-26 2-26-18v-12M0-58q24 2 24-16v-10"
    saguaro = cord(limbs, "#4fa84c", 17, 3) + at(-3, -1, line(limbs, "#8cd860", 6))
    saguaro += inked(oval(2, -114, 7, 5), "#ff7ca8", 2.5)
    urn = form("M-8 2C-22-14-16-26-7-30l-3-7h20l-3 7C16-26 22-14 8 2z", Tones("#f09860", "#d06c40", "#a04a34"),
               line("M-18-16l6-4 6 4 6-4 6 4 6-4 6 4", "#ffe9c0", 2.5))
    return (
        at(346, 282, saguaro) + at(54, 280, urn, turn=-6) + scatter(DRY_GRASS, (150, 273, 1.2), (254, 273, -1.4))
        + terrain.island(SOIL, SAND, scatter(STONE, (110, 342, -0.9), (196, 368, 1), (276, 342, 1.1)))
    )
