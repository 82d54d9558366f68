"""The cactus: a moustached desperado who flexes his prickly arms and is vain of his flower."""

from brushes import at, fill, group, line, pivot, shine
from kit import INK
from shapes import oval
from solids import flat, shaded

from .pen import GOLD, TOOTH, WHITE, eye
from .rig import Kind, Leg

KIND = Kind("Cactus", 100, 120, inset=0, speed=1.3, night_eyes="#ff9ad5")

FLESH, RIB, SPINE = "#43bd62", "#278a52", "#fff3b8"

BOOT = group(
    flat("M-7-5l-3-3l-1 3l-3 1l3 2l1 2z", GOLD, edge=1.3),
    shaded("M-7-16l6 2l6-2v8c4 2 8 2 12 0c0 6-4 8-9 8l-8-2v2h-6z", "#b5622f",
           line("M-4-10l3 2l3-2", GOLD, 1.2), depth=3),
)
LEG = Leg(FLESH, (10, 8), BOOT, heel=9, toe=12, ankle=12, lift=5, knee=2)


def spines(*places):
    """A pair of needles at each (x, y, angle)."""
    return group(*(at(x, y, flat("M-2 1l-2-7l4 5l3-6l-.5 8z", SPINE, edge=1.3), turn=a) for x, y, a in places))


TRUNK = group(
    spines((-19, -82, -70), (-12, -96, -40), (16, -93, 45), (-20, -36, -100), (21, -33, 100)),
    shaded(
        "M-19-74c0-17 8-26 20-26s20 9 21 25c1 14-1 30-1 40c-1 10-9 12-20 12s-20-2-21-12c0-12 1-26 1-39z", FLESH,
        line("M-4-99c-9 12-8 50-6 75M4-99v9M2-42v19M13-44l-1 20M9-98l4 9", RIB, 1.8), shine("M-14-80q1-9 6-13", 2.4),
        line("M-15-62l-2-2m2 2l2-3M-4-32l-2-2m2 2l2-3M8-30l-2-2m2 2l2-3", SPINE, 1.2), depth=6,
    ),
    shaded("M-21-51q21 8 43 0v5c-4 6-9 11-15 15c-9-3-20-8-28-14z", "#ee4438",
           fill(oval(-8, -44, 1.4) + oval(1, -41, 1.4) + oval(8, -37, 1.4) + oval(13, -44, 1.4), WHITE), depth=3),
    eye(16.5, -77, 5.2, 6.6, skin=RIB, lid=0.28, slant=-18), eye(2.5, -76.5, 7, 8, skin=RIB, lid=0.28, slant=18),
    line("M-6-86l14 5m5-1l9-5", INK, 3.6),
    flat("M2-62h17c0 6-4 8-9 8s-8-3-8-8z", TOOTH, line("M7-62v8m4.5-8v8m4-8v7", INK, 1.1), edge=2),
)
MOUSTACHE = shaded(
    "M11-68c-6-4-10 3-15 2q-3-1-3-4c-5 8 6 14 18 7c10 6 20 0 16-8q0 4-3 4c-4 0-7-5-13-1z", "#5a3340",
    depth=2, edge=2,
)
PETAL = flat("M0 0c-7-5-5-12 0-12s7 7 0 12z", "#ff77b4", line("M0-3v-4", "#ffc4e0", 1.6), edge=2)
FLOWER = group(
    *(at(0, -2, PETAL, turn=angle) for angle in (-100, 100, -50, 50, 0)),
    flat(oval(0, -2, 4, 3.4), GOLD, edge=1.6),
)
NEAR_ARM = spines((-40, -66, -85), (-35, -78, -10), (-34, -52, -140)) + shaded(
    "M-17-49c-14 1-24-4-24-16c0-8 1-13 7-13s7 5 6 12c0 4 4 5 11 5", FLESH, line("M-34-73c-2 14 1 18 13 18", RIB, 1.6),
    depth=3,
)
FAR_ARM = spines((40, -61, 85), (36, -72, 15), (33, -46, 145)) + shaded(
    "M18-43c14 1 23-4 23-16c0-8-1-13-6-13s-7 5-6 12c0 4-4 5-11 5", FLESH, line("M35-67c1 14-1 18-13 18", RIB, 1.6),
    depth=4,
)


def draw(pose):
    bob = pose.bounce(1.4)
    return LEG.pair(pose, -8, 8, -29 + bob) + at(-1, bob, pivot(
        pose.swing(2.5, 0.08), 0, -26,
        pivot(pose.swing(-8, 0.15), 20, -49, FAR_ARM), pivot(pose.swing(-9, 0.15) + 3, -18, -55, NEAR_ARM),
        TRUNK,
        pivot(pose.bounce(3, 0.12), 11, -66, MOUSTACHE),
        at(-1, -99, FLOWER, turn=pose.swing(13, 0.3) - 8),
    ))
