"""The hedgehog: a scurrying thicket of quills with a stolen apple stuck on top."""

from brushes import at, fill, group, line, pivot, shine
from kit import INK
from shapes import oval
from solids import flat, shaded

from .pen import FINE, TOOTH, eye, shag
from .rig import Kind, Leg

KIND = Kind("Egik", 130, 100, inset=5, speed=2.8, night_eyes="#ffd84a")

FUR, PAW = "#ffd9a0", "#e9a172"

FOOT = shaded("M-4-6c-2 2-2 4-1 6h16c1-5-4-7-8-6", PAW, line("M4 0v-2.5M7.5 0v-2.5", INK, 1.2), depth=2, edge=2.4)
LEG = Leg(PAW, (11, 6), FOOT, heel=5, toe=11, ankle=4, lift=6, knee=-2, roll=30)

QUILL_ROWS = (
    ("#5b3560", 15, [(-34, -27), (-44, -36), (-44, -48), (-37, -60), (-25, -68), (-11, -72), (3, -71),
                     (16, -65), (26, -54)]),
    ("#8a4c62", 13, [(-20, -27), (-30, -36), (-28, -47), (-19, -56), (-6, -60), (8, -59), (22, -52)]),
    ("#bd7565", 11, [(-4, -26), (-13, -35), (-9, -45), (2, -50), (16, -50)]),
)
BELLY = shaded("M-32-30c0 14 16 17 34 17s28-5 30-17z", FUR)
APPLE = group(
    line("M0-7q0-4 2-6", INK, 2.2), flat("M2-10q5-5 10-1q-5 4-10 1z", "#7ed447"),
    shaded("M0-6c7-5 12 1 10 7s-6 9-10 7c-4 2-9-1-10-7s3-11 10-7z", "#f5483f", shine("M-6 0q0-3 3-3", 2), depth=3),
)
HEAD = group(
    shaded(
        "M6-46c6-11 22-14 30-5c5 6 10 10 19 8c3 9-3 14-9 18c-6 7-16 10-26 8c-7-1-11-3-15-7l4-1l-6-6l4-1l-4-6l4 0z", FUR,
        fill(oval(14, -31, 4.5, 3), "#ff9c8c", 0.8),
    ),
    shaded("M11-47c-10 3-14-9-6-11c5-1 8 3 8 6", FUR, fill(oval(7, -52.5, 2.6), "#f58a8a"), depth=2, edge=2.3),
    shaded(oval(55, -44, 5.5, 5), "#4a3058", shine("M53-46h1.5", 2), depth=2),
    eye(36, -47, 5.2, 7, skin="#c98f62", lid=0.25, slant=-22),
    eye(24, -44, 7.4, 8.6, skin="#c98f62", lid=0.25, slant=22),
    line("M16-55l14 5m4-2l7-5", INK, 3),
    flat("M20-32q13 5 27-1c-5 8-12 11-17 10s-9-4-10-9z", TOOTH,
         line("M22-31l4 6l4-5l3 6l4-6l3 4l3-6", INK, 1.3), edge=2),
    line("M18-30q1-3 4-4", INK, FINE),
)


def quills(pose):
    return group(*(
        shaded(shag(points, length, -0.55 + pose.bounce(0.16, 0.1 + 0.05 * row)) + "L20-22z", colour, depth=4)
        for row, (colour, length, points) in enumerate(QUILL_ROWS)
    ))


def draw(pose):
    bob = pose.bounce(1.8)
    return group(
        LEG.pair(pose, -20, -14, -22 + bob), LEG.pair(pose, 14, 20, -22 + bob, lag=0.42),
        at(0, bob, pivot(
            pose.swing(2), 0, -25,
            BELLY, quills(pose), at(-12, -72 + pose.bounce(1, 0.12), APPLE, turn=pose.swing(9, 0.2) - 18),
            at(-1, pose.bounce(1, 0.1), HEAD),
        )),
    )
