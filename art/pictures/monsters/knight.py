"""The knight: a stout suit of armour with nobody in it but a glare."""

from brushes import at, fill, group, line, pivot, shine
from kit import INK
from shapes import oval
from solids import flat, shaded

from .pen import FINE, GOLD, TOOTH, eye, fist, hose, stick
from .rig import Kind, Leg

KIND = Kind("Knight", 110, 120, inset=0, speed=2.3, night_eyes="#7fd8ff")

STEEL, MAIL, CLOTH, HOLLOW = "#bccbe3", "#6f7c9f", "#e23f55", "#2f2244"

SABATON = shaded("M-6-12h11l1 4c6 1 10 4 13 8h-26z", STEEL, line("M4-7l-2 7m8-5l-1 5", INK, 1.2), depth=3)
LEG = Leg(MAIL, (11, 9), SABATON, heel=7, toe=20, ankle=9, lift=6)

CUIRASS = group(
    shaded("M-18-38l-4 15l9-2l4 4l7-3l7 3l4-4l9 1l-3-14z", CLOTH, depth=3),
    shaded("M-17-64c-5 9-5 20-1 28q17 6 34 0c6-8 6-20-1-28z", STEEL, line("M7-62q5 12 1 27", INK, 1.4)),
    stick("M-17-36q16 5 33 0", "#8a5236", 2.8), flat("M3-37.5h7v7h-7z", GOLD),
)
HELM = group(
    shaded("M-18-80c0-13 9-19 19-19s19 7 19 19l1 17q-19 8-40 0z", STEEL, shine("M-13-83q1-8 8-11", 2.4),
           fill("M-6-87h28v14h-28z", HOLLOW), depth=6),
    eye(15.5, -80, 3.8, 4.6, skin=HOLLOW, lid=0.25, slant=-22), eye(4, -80, 5.4, 5.4, skin=HOLLOW, lid=0.25, slant=22),
    shaded("M-10-84l4-7l16 3l12-3l1 5l-13 3z", GOLD, depth=1.5, edge=2),
)
VISOR = group(
    shaded("M-12-80q18 9 41 5c-1 8-7 14-15 15c-13 0-23-7-26-20z", "#d7e2f4",
           line("M7-70v5m5-5v6m5-6v5m5-6v3", INK, FINE), depth=3),
    flat(oval(-10, -79, 3.2), GOLD),
)
PLUME = shaded("M2 1c2-13-10-17-20-13c-7 3-11 10-17 11q4 4 10 2q-1 5-5 8q9 1 14-6q1 3 0 6c5-3 6-9 12-7z", CLOTH,
               line("M-2-5q-10-5-19 4", "#a02445", 1.3), depth=3)
SWORD = group(
    shaded("M-4-8l-1-32l5-9l5 9v8l-3 2l3 2l-1 20z", "#eef5ff", line("M0-10v-29", MAIL, 1.2), depth=2.5, edge=2.4),
    stick("M-8-7h16M0-6v13", GOLD, 2.6), fist(0, 1, STEEL),
)
SHIELD = shaded(
    "M-15-14q8 0 15-4q7 4 15 4c1 16-4 27-15 33c-11-6-16-17-15-33z", CLOTH,
    line("M-15-14q8 0 15-4q7 4 15 4c1 16-4 27-15 33c-11-6-16-17-15-33z", GOLD, 7),
    fill("M2-11l-8 12h5l-2 11l9-14h-5z", TOOTH), depth=4,
)


def draw(pose):
    bob = pose.bounce(1.8)
    grip = (31 + pose.swing(2), -46 + pose.bounce(1.5, 0.1))
    return LEG.pair(pose, -8, 6, -30 + bob) + at(-2, bob, pivot(
        pose.swing(2, 0.1), 0, -30,
        shaded(hose((12, -56), grip, -6, (9, 8)), MAIL, depth=3), at(*grip, SWORD, turn=pose.swing(6, 0.15) + 11),
        CUIRASS,
        at(0, pose.bounce(1, 0.12) + 1, at(-3, -98, PLUME, turn=pose.bounce(7, 0.2) - 4), HELM,
           pivot(pose.bounce(3, 0.2) + 2, -10, -79, VISOR)),
        at(-17 + pose.swing(-4), -45, SHIELD, turn=pose.swing(7, 0.1) + 5),
    ))
