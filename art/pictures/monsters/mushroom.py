"""The mushroom: a gap-toothed urchin in wellingtons, under a cap too big for him."""

from brushes import at, fill, group, line, pivot, shine
from kit import INK
from shapes import oval
from solids import SHADOW, shaded

from .pen import FINE, TONGUE, eye, far, mouth, stick, teeth
from .rig import Kind, Leg

KIND = Kind("Mushroom", 90, 100, inset=3, speed=1.5, night_eyes="#e2ff6a")

STALK, CAP, SPOT = "#fff1d2", "#a660f5", "#dcff8a"

BOOT = shaded("M-6-11h11v4c8-2 12 2 11 7h-22c-1-3-1-7 0-11z", "#3fb8a0", line("M-7-1h24", "#23706b", 3), depth=3)
LEG = Leg(STALK, (7, 6), BOOT, heel=6, toe=15, ankle=8, lift=6, knee=1.5)

ARM = shaded("M-19-38c-6 3-10 8-10 13c-3 4 1 8 5 7c5 1 7-3 5-7c1-3 3-4 6-6", STALK, depth=3, edge=2.4)
BODY = group(
    shaded("M-34-56c4 9 16 9 32 7s32 0 36-10z", "#d9a0c8",
           line("M-28-56l5 7m4-8l3 8m42-10l-2 7m8-8l-3 6", INK, 1.3), depth=2),
    shaded(
        "M-16-62c-1 12-8 22-7 34c1 12 14 13 25 13c14 0 24-3 24-15c0-11-5-20-6-32z", STALK,
        fill("M-24-66h52v10q-24-5-52 8z", SHADOW, 0.22), fill(oval(-7, -31, 4.5, 3), "#ff9c9c", 0.8),
    ),
    eye(19.5, -44, 6, 7.5, skin="#e9c9a2", lid=0.24, slant=-14),
    eye(4, -43.5, 8.2, 9.5, skin="#e9c9a2", lid=0.24, slant=10),
    mouth("M-1-31q11 4 23-2c-1 9-7 13-12 13s-10-4-11-11z", fill(oval(8, -20, 6, 4), TONGUE)),
    teeth("M9-29.8v4.6h5v-5.2z"),
    line("M-3.5-29.5q1-2.5 4-3", INK, FINE),
)
HAT = group(
    stick("M25-72l3-6", STALK, 2.5),
    shaded("M22-79c2-8 12-7 14 3q-7 1-14-3z", "#ff8fc0", depth=2, edge=2.2),
    shaded(
        "M-39-57c-2-11 12-15 18-22q3-4-3-6c4-8 18-7 27-3c11 4 14 11 23 15c9 4 14 9 12 13c-2 5-10 3-15 1"
        "c-5 2-11 2-16-1c-6 4-13 5-19 3c-8 7-25 8-27 0z", CAP,
        fill(oval(-23, -65, 6.5, 4.5) + oval(1, -72, 7.5, 5.5) + oval(24, -67, 4.5, 3.2) + oval(4, -85, 3.5, 2.5)
              + oval(-11, -62, 2, 1.6) + oval(15, -77, 2, 1.6), SPOT),
        shine("M-16-77q3-3 4-8", 2.4), depth=6,
    ),
)


def draw(pose):
    bob = pose.bounce(1.6)
    return LEG.pair(pose, -7, 7, -23 + bob) + at(0, bob, pivot(
        pose.swing(2.5, 0.1), 0, -18,
        far(pivot(pose.swing(14) - 68, 20, -36, at(36, 0, ARM))),
        BODY,
        pivot(pose.swing(20) + 18, -15, -35, ARM),
        at(0, pose.bounce(0.7, 0.1) + 0.8, pivot(pose.swing(3.5, 0.28), 0, -60, HAT)),
    ))
