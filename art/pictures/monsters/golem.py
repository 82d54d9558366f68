"""The golem: a walking volcano, boulders held together by lava."""

from brushes import at, fill, group, line, pivot
from kit import INK
from shapes import oval
from solids import flat, shaded

from .magic import flame
from .pen import aura, far
from .rig import Kind, Leg

KIND = Kind("Golem", 140, 160, inset=5, speed=1.9)

ROCK, DARK_ROCK, FACET, LAVA, SPARK = "#7d7090", "#584c6c", "#a498b5", "#ff7420", "#ffe25a"


def crack(path):
    return line(path, LAVA, 6.5, 0.3) + line(path, LAVA, 3.4) + line(path, SPARK, 1.2)


FOOT = shaded("M-13 0l1-15l7-5l13 1l4 8l8 3l2 8z", ROCK, line("M7 0v-5m7 5v-5", INK, 1.5), depth=4)
LEG = Leg(DARK_ROCK, (22, 19), FOOT, heel=13, toe=21, ankle=15, lift=7, roll=13, markings=crack("M-14-9l10 2l7-3l11 2"))

TORSO = group(
    shaded("M-21-48l-2 11l11 7l24-1l9-8l-2-10z", DARK_ROCK, depth=4),
    shaded("M-38-92l9-16l6-19l8 3l7-3l7 2l7 13l19 4l13 17l-4 25l-13 20l-21 4l-21-5l-14-20z", ROCK,
           fill("M-38-92l9-16l6-19l6 2l-2 22z", FACET),
           flat("M-26-130h28v9q-2 6-5 1q-2 14-6 3q-3-4-5 1q-4 5-5-3h-7z", LAVA, edge=1.4),
           crack("M6-66l-9 8l2 13M6-66l12 5l9-5M6-66l-2-9M18-61l-1 12M-3-58l-13-2"),
           aura(oval(6, -66, 8), LAVA), fill("M6-72l6 6l-6 6l-6-6z", SPARK), depth=8),
)
HEAD = group(
    shaded("M0-103l8-9l21 0l9 9l1 19h-38z", ROCK, fill("M2-102h36v10h-35z", INK), depth=3),
    aura(oval(13, -96, 6, 4) + oval(31, -96, 5, 4), LAVA, 1),
    flat("M6-102l13 4l-2 7h-9zM26-98l11-4l-1 10h-8z", SPARK, fill(oval(14, -95, 2) + oval(32.5, -95.5, 1.8), INK)),
    shaded("M-1-104l5-5l18 6l15-6l4 5l-2 3l-17 4l-20-4z", FACET, depth=2, edge=2.3),
    flat("M4-88h33v9h-33z", LAVA, line("M6-85h30", SPARK, 2.5)),
)
JAW = shaded("M-2-88l7 0l3 5h5l3-4l3 4h6l3-4l3 4l4-5l6-1l-1 12l-8 5h-24l-9-6z", ROCK, depth=4)
ARM = group(
    shaded("M-9 4h18l-1 26h-17z", DARK_ROCK, crack("M-10 18l8 2l11-2"), depth=3),
    shaded("M-12 25l12-3l12 4l5 19l-4 13l-18 3l-11-7l-1-13z", ROCK, fill("M-12 25l12-3l-7 10l-10 9z", FACET),
           line("M-6 60l-1-8m8 8v-8m7 7v-8", INK, 1.6), crack("M13 32l-7 4l1 6"), depth=6),
    shaded("M-16-5l8-11l15 0l9 10l-3 15l-13 5l-14-5z", ROCK, fill("M-16-5l8-11h15l-11 8z", FACET),
           line("M4 2l4 3l-1 6", INK, 1.4)),
)


def draw(pose):
    bob = pose.bounce(2.2)
    return LEG.pair(pose, -13, 11, -38 + bob) + at(-1, bob, pivot(
        pose.swing(2, 0.1), 0, -38,
        far(at(36, -88, ARM, turn=pose.swing(-10, 0.08) - 4, scale=0.92)),
        at(-12, -123, flame(pose), scale=0.68), TORSO,
        at(0, pose.bounce(0.8, 0.1), HEAD, at(0, pose.bounce(1.2, 0.16) + 1, JAW)),
        at(-33, -88, ARM, turn=pose.swing(14, 0.08) + 2),
    ))
