"""The ember: a hot-tempered lump of coal with its hair on fire."""

from brushes import at, fill, group, line, mirrored, pivot
from kit import INK
from shapes import oval
from solids import flat, shaded

from .magic import flame
from .pen import aura, stick
from .rig import Kind, Leg

KIND = Kind("Ugolek", 70, 80, inset=0, speed=1.8)

COAL, FACET, LAVA, SPARK = "#51425f", "#7a6a8c", "#ff7420", "#ffe25a"

FOOT = shaded("M-5 0l1-6l8-1l6 3l1 4z", COAL, line("M-5-1h16", LAVA, 3), depth=2, edge=2.3)
LEG = Leg(LAVA, (6, 5), FOOT, heel=5, toe=11, ankle=4, lift=5, knee=2)

FIST = stick("M0 0l-4 7", LAVA, 2.4) + shaded("M-9 7l5-3l5 3l-1 6l-7 1z", COAL, depth=2, edge=2.2)
LUMP = group(
    shaded("M-21-35l7-13l15-4l15 5l7 13l-3 14l-12 6l-17-1l-11-8z", COAL,
           fill("M-21-35l7-13l15-4l-7 9z", FACET), aura(oval(0, -13, 20, 6), LAVA, 1),
           line("M-20-27l7-2l3 5l-2 7m-1-12l1-6M4-51l-1 5l4 2", LAVA, 1.8), depth=3),
    flat("M-6-42l13 6c-2 8-15 7-13-6zM11-36l9-6c3 9-6 13-9 6z", SPARK,
         fill(oval(2, -35.5, 2.1) + oval(16.5, -36, 1.8), INK)),
    flat("M-2-26q10 2 19-2c-1 10-16 12-19 2z", "#ffa826", fill("M2-27l2 5l3-5zM10-27l2 4l2-5z", COAL)),
)


def draw(pose):
    bob = pose.bounce(1.6)
    return LEG.pair(pose, -6, 5, -18 + bob) + at(0, bob, pivot(
        pose.swing(4, 0.1), 0, -20,
        at(-1, -39, flame(pose, 0.2), turn=-32, scale=0.95), at(2, -41, flame(pose), scale=0.88),
        at(20, -30, mirrored(FIST), turn=pose.swing(-22)), LUMP, at(-19, -30, FIST, turn=pose.swing(25)),
    ))
