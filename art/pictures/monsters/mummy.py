"""The mummy: big-headed, wide-eyed and coming undone, groping its way forward."""

from brushes import at, fill, group, line, pivot
from kit import INK
from shapes import oval
from solids import flat, shaded

from .pen import eye, far, mouth, stick, teeth
from .rig import Kind, Leg

KIND = Kind("Mummy", 70, 110, inset=0, speed=1.3, night_eyes="#6dffd8")

LINEN, OLD_LINEN, SEAM, GAP = "#f8f0d8", "#dcc89c", "#8c7460", "#3b2a4c"

FOOT = shaded("M-5-8c-2 3-2 6-1 8h18c1-6-4-7-8-8", LINEN, line("M0 0l3-8m3 8l2-6", SEAM, 1.3), depth=3)
LEG = Leg(LINEN, (10, 8), FOOT, heel=6, toe=12, lift=5, knee=2,
          markings=line("M-8-3l16-3M-8-11l16 2M-8-14l16-4", SEAM, 1.3))

BODY = shaded(
    "M-13-62c-4 10-6 22-4 32c2 8 23 9 26 0c2-10 1-22-1-32z", LINEN,
    fill("M-20-44l32 7v6l-32-5z", OLD_LINEN),
    line("M-20-50l32-5M-20-44l32 7M-20-36l32 5M-4-41l16-6M-18-27l18-5", SEAM, 1.4),
)
HEAD = group(
    shaded(
        "M-20-82c-1-14 10-21 22-20c13 1 21 8 20 21c0 7-2 10-3 15c-2 8-12 9-20 8c-12-1-18-10-19-24z", LINEN,
        fill("M-22-90l40-12l6 8l-46 9zM-22-73l20 3l-6 10h-14z", OLD_LINEN),
        line("M-22-90l40-12M-22-85l46-9M-8-102l14 3M-22-80l14-1M-22-73l46 3M-2-70l-7 11", SEAM, 1.4),
        flat("M-10-83q14-10 34-7v14q-18 6-31 1z", GAP),
    ),
    eye(16, -82, 3.8, 4, pupil=0.4), eye(2.5, -82, 7.6, 8, iris="#1fc7a8", pupil=0.36),
    stick("M-8-91l28 1", LINEN, 2.4),
    mouth("M3-65q6-5 13-2q-1 5-6 5q-4-1-7 0z", teeth("M7-69v4h3.5v-5z")),
)
SCARAB = shaded(oval(-12, -94, 4.2, 5), "#20c0c8", line("M-12-95v7m-4-7h8", INK, 1.1), depth=2, edge=2)
ARM = shaded(
    "M-2-5l19 1c6-2 11 1 11 8q-2 3-4-1q-1 4-4 0l-3 1l-19 1c-5-1-5-9 0-10z", LINEN,
    line("M3-6l2 12m5-12l-2 12m6-12l2 12", SEAM, 1.3), depth=3, edge=2.4,
)


def loose_end(pose, x, y, length, lag):
    """A strip of bandage that ripples down from a point to a torn end."""
    ripple = 3 + pose.swing(3, lag)
    down = f"c{-ripple:.1f} {length / 3:.1f} {ripple:.1f} {length * 2 / 3:.1f} 0 {length}"
    up = f"c{ripple:.1f} {-length / 3:.1f} {-ripple:.1f} {-length * 2 / 3:.1f} 0 {-length}"
    ribbon = shaded(f"M-3 0{down}l3-3l3.5 3{up}z", LINEN, depth=2, edge=2)
    return at(x, y, ribbon, turn=30 + pose.swing(10, lag + 0.15))


def draw(pose):
    bob = pose.bounce(1.3)
    return LEG.pair(pose, -8, 2, -29 + bob) + at(0, bob, pivot(
        pose.swing(2.5, 0.1), 0, -28,
        loose_end(pose, -13, -44, 23, 0.4),
        far(at(2, -55, ARM, turn=pose.swing(-7, 0.15) - 3)),
        BODY,
        pivot(pose.swing(4, 0.25), 0, -60, loose_end(pose, -15, -84, 18, 0.1), HEAD, SCARAB),
        at(-5, -49, ARM, turn=pose.swing(8, 0.15) + 5),
    ))
