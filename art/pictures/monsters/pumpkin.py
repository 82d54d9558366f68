"""The pumpkin: a small, furious gourd on legs of vine. It is drawn bright, as the game dims it at night."""

from brushes import at, fill, group, line, pivot, shine
from kit import INK
from shapes import oval
from solids import flat, shaded

from .pen import stick
from .rig import Kind, Leg

KIND = Kind("Pumpkin", 60, 75, inset=0, speed=2.3)

RIND, GROOVE, VINE, CANDLE = "#ff9a2a", "#dd621c", "#62bd45", "#fff9b0"

LEAF_FOOT = shaded("M-4 0c-1-8 9-8 13-2l1 2z", VINE, depth=2, edge=2.3)
LEG = Leg(VINE, (5.5, 4.5), LEAF_FOOT, heel=4, toe=9, ankle=3, lift=6, roll=28)

STEM = group(
    stick("M0-6c6-6 14-2 11 2q-3 2-4-1", VINE, 1),
    shaded("M-2-4c-4-8-12-7-17-3c4 6 12 7 17 3z", VINE, line("M-4-4l-9-2", INK, 1.1), depth=2, edge=2.2),
    shaded("M-4 3c2-6 1-10-1-14l7-2c2 6 2 11 3 16z", "#4f9440", depth=2, edge=2.3),
)
GOURD = group(
    shaded("M0-52c5-4 11-3 14 0c8 1 11 9 11 17c0 11-6 18-13 17q-12 5-23 0c-9 0-14-8-14-17s4-17 12-17q6-4 13 0z", RIND,
           line("M-12-52c-7 10-6 24 1 34M0-52l-1 7M14-52l2 5", GROOVE, 1.7), shine("M-20-37q0-6 3-9", 2)),
    flat("M-7-46l13 7c-3 7-14 5-13-7zM11-39l10-7c2 9-6 13-10 7z", CANDLE,
         fill(oval(1.5, -39, 2) + oval(17.5, -39.5, 1.8), INK)),
    flat("M-6-30l6 1l2 3l3-3h7l2 3l2-4l4-1c-2 7-6 10-10 10l-2-3l-2 3c-6 0-10-3-12-9z", CANDLE),
)


def draw(pose):
    bob = pose.bounce(2)
    return LEG.pair(pose, -5, 2, -21 + bob) + at(0, bob, pivot(
        pose.swing(5, 0.1), 0, -26, at(0, -53, STEM, turn=pose.bounce(10, 0.15)), GOURD,
    ))
