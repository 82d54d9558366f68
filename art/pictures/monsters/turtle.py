"""The turtle: a cross old soldier with a saucepan for a helmet and a walking stick."""

from brushes import at, fill, group, line, pivot, shine
from kit import INK
from shapes import oval
from solids import shaded

from .pen import FINE, eye, fist, hose, stick, teeth
from .rig import Kind, Leg

KIND = Kind("Turtle", 70, 110, inset=0, speed=1.3, night_eyes="#9dffb0")

SKIN, PLATES, BELLY, TIN = "#8fd45a", "#c9722f", "#ffe59a", "#b5c6dc"

FOOT = shaded("M-6-8c-2 3-2 6-1 8h19c1-5-3-7-7-8", SKIN, depth=3) + teeth("M3 0q1-5 4 0zM8 0q1-5 4 0z")
LEG = Leg(SKIN, (12, 10), FOOT, heel=7, toe=12, lift=5, knee=2)

BODY = group(
    shaded("M-16-25q-5 7-12 8q8 5 18-2z", SKIN, depth=2),
    shaded("M-4-62c12-2 21 10 21 24s-7 21-19 21z", BELLY, line("M0-49q8 1 16-2M0-39q9 2 18-1M0-29q8 2 16 0", INK, 1.5)),
    shaded(
        "M-3-66c-17-3-28 10-28 25c0 13 9 22 24 22z", PLATES,
        fill("M-21-50l9-5l8 5v13l-8 5l-9-5z", "#eda04a"),
        line("M-21-50l9-5l8 5v13l-8 5l-9-5zl-8-3m8 16l-9 4m18 1l-1 12m1-35l-1-10", INK, 1.6), depth=6,
    ),
    stick("M-3-65c4 12 3 32-4 45", "#f7cf6a", 4),
)
HEAD = group(
    shaded(hose((6, -55), (8, -76), -3, (12, 11)), SKIN, line("M0-63q5 2 11 0M0-67q5 2 11 0", INK, 1.2), depth=3),
    shaded(
        "M-6-82c0-10 8-13 16-13c8 0 12 4 14 10c5 1 7 5 6 9l-2 5l-2-2c-2 6-9 8-17 7c-10-1-15-7-15-16z", SKIN,
        fill(oval(-1, -76, 1.6) + oval(2, -71.5, 1.2), "#5aa548"), depth=4,
    ),
    eye(20, -85, 4.2, 5.2, skin="#6cb84a", lid=0.3, slant=-14, gaze=(0.3, 0.25)),
    eye(9, -83.5, 6.4, 7, skin="#6cb84a", lid=0.33, slant=14, gaze=(0.35, 0.25)),
    line("M8-70q4-5 10-3.5t8 .5", INK, FINE), fill(oval(26.5, -79.5, 0.9), INK),
)
SAUCEPAN = group(
    stick("M-6-91h-17", "#d9503f", 2.6),
    shaded("M-7-90l2-10q1-2 4-2h17q3 0 4 2l2 10z", TIN, shine("M-1-98l-1 4", 2.4),
           line("M12-101l-2 4l3 1", INK, 1.2), depth=3),
    stick("M-8-89.5h32", "#e6eefa", 1.6),
)
SCARF = shaded("M-2-62q8 4 15-1l2 5l1 10l-6-5q-8 0-12-4z", "#e8503f", depth=2, edge=2.2)


def stick_arm(pose):
    x, y = 19 + pose.swing(-2.5), -39 - max(0, pose.swing(4, 0.75))
    return group(
        at(x, y, stick("M3 36V-3c0-8-8-8-8-3", "#9a5b35", 2.4), turn=pose.swing(7)),
        shaded(hose((2, -49), (x, y), -7, (9, 7)), SKIN, depth=3),
        fist(x + 1, y + 1, SKIN),
    )


def draw(pose):
    bob = pose.bounce(1.2)
    return group(
        LEG.pair(pose, -7, 4, -25 + bob),
        at(
            0, bob,
            pivot(pose.swing(2), 0, -22, BODY),
            at(pose.bounce(1, 0.12) - 1.5, 0, HEAD, pivot(pose.bounce(3, 0.16) - 7, 8, -90, SAUCEPAN)),
            SCARF,
        ),
        stick_arm(pose),
    )
