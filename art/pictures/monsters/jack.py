"""Jack: a pumpkin-headed scarecrow who has left his field, crow and all."""

from brushes import at, fill, group, line, mirrored, pivot, shine
from kit import INK
from shapes import oval
from solids import flat, shaded

from .pen import GOLD, aura, eye, lit, stick
from .rig import Kind, Leg

KIND = Kind("Jack", 125, 150, inset=4, speed=1.8, night_eyes="#ffc83a")

RIND, GROOVE, COAT, STRAW, WOOD, CANDLE = "#ff8d24", "#d65a1a", "#7b4fb0", "#ffd75e", "#a06a3c", "#ffe45a"

CLOG = shaded("M-6-10h10v3c6 0 9-1 13-4c1 8-3 11-9 11h-14z", "#7a4a30", depth=3)
LEG = Leg(WOOD, (6.5, 5.5), CLOG, heel=6, toe=13, ankle=8, lift=9, knee=6)

SLEEVE = group(
    flat("M30-5l14-5l-5 6l10 1l-9 3l7 6l-9-2l2 7l-10-7z", STRAW),
    shaded("M0-8l33 1l-2 6l3 5l-2 10l-5-4l-4 6l-5-7l-18 1z", COAT, line("M16-7v6m-2-4h4m-4 3h4", INK, 1.1), depth=4),
)
TORSO = group(
    flat("M-15-44l-5 15l8-6l1 10l6-9l5 9l3-10l7 8l0-9l7 4l-4-12z", STRAW),
    shaded("M-16-84c-1 12 3 20 3 28l-11 21l11-4l5 4l7-7l7 6l5-4l10 3l-8-19c0-9 4-17 3-28z", COAT,
           flat("M-12-73l10-1l1 10l-10 1z", "#5fc46a", edge=1.4), line("M4-80v24", INK, 1.4),
           fill(oval(8, -71, 1.8) + oval(8, -63, 1.8), GOLD)),
    stick("M-13-55q13 3 26 0m-9 2l-2 8m2-8l5 7", "#e0b06a", 1.8),
    flat("M-12-86l-6 9l9-2l3 7l6-6l7 6l2-7l9 2l-6-9z", STRAW),
)
CARVING = (
    "M-6-110l14 7c-3 6-14 5-14-7zM15-103l10-7c2 9-6 12-10 7z"
    "M-10-97l8 3l3-2l4 4l5-3l4 3l5-4l6-2c-2 7-5 10-8 11l-3-3l-4 4l-5-3l-4 2c-5-1-9-5-11-10z"
)
HEAD = group(
    shaded("M2-119c14-6 28 3 28 17c0 15-13 22-27 20c-14 2-27-5-27-19c0-15 12-23 26-18z", RIND,
           line("M-7-119c-13 10-12 28-2 37M4-119q-3 6-2 12M16-119q4 4 6 8", GROOVE, 1.8),
           shine("M-19-102q0-6 3-9", 2.4), depth=6),
    aura(CARVING, CANDLE), flat(CARVING, lit(CANDLE)),
)
HAT = group(
    shaded("M-14-118l3-14l-8 1c5-10 18-11 24-6c5 4 8 11 10 18z", "#8a6a44", line("M-14-122q14-4 30-1", "#d9453f", 5),
           depth=4),
    shaded("M-33-110c8-11 42-15 66-8l-4 3l3 3c-20-4-42-2-57 4l-1-3z", "#a8844f", depth=2),
)
CROW = group(
    line("M-1 0v-5m4 5v-5", INK, 1.6), flat("M6-18l8 3l-8 2z", GOLD, edge=1.4),
    shaded("M-11-10l7-1c-1-12 12-12 12-4c1 8-3 12-9 11q-7-1-10-6z", "#4a4070", depth=2, edge=2.2),
    eye(3, -16, 2.5, 2.7, pupil=0.45),
)


def draw(pose):
    bob, seesaw = pose.bounce(2), pose.swing(7, 0.15)
    return LEG.pair(pose, -6, 6, -42 + bob) + at(0, bob + 1, pivot(
        pose.swing(2, 0.1), 0, -42,
        at(9, -74, SLEEVE, turn=seesaw),
        at(-9, -74, mirrored(SLEEVE), at(-30, -7 - max(0, pose.bounce(2, 0.2)), CROW), turn=seesaw - 3),
        TORSO,
        pivot(pose.swing(-4, 0.25), 2, -84, HEAD, at(0, pose.bounce(0.8, 0.14) + 1, HAT)),
    ))
