"""The skeleton: a chattering little pirate who brandishes somebody else's bone."""

from brushes import at, fill, group, line, pivot
from kit import INK
from shapes import oval
from solids import flat, shaded

from .pen import WHITE, eye, stick
from .rig import Kind, Leg

KIND = Kind("Skelet", 75, 100, inset=0, speed=1.8, night_eyes="#9fe8ff")

BONE, SOCKET, KERCHIEF = "#f7f2df", "#3b2a4c", "#e8453f"

FOOT = shaded("M-3-5q-4 2-2 5h16c1-5-6-6-14-5z", BONE, line("M4 0v-2m3.5 2v-2", INK, 1.1), depth=2, edge=2.3)
LEG = Leg(BONE, (5.5, 5), FOOT, heel=5, toe=11, ankle=4, knee=5, markings=line("M-8-11h18", INK, 1.3))

TORSO = group(
    stick("M-3-56v28", BONE, 3),
    shaded("M-12-31q9 3 18 0c2 6-3 9-9 7c-6 2-11-1-9-7z", BONE, depth=2, edge=2.3),
    shaded("M-12-52q9-5 19 0c3 6 3 12 0 16l-8-3l-10 3c-4-4-4-10-1-16z", BONE,
           line("M-15-48q6 2 11 0m5 0q4 2 9 0M-15-43q6 2 11 0m5 0q4 2 9 0", INK, 1.7), depth=2, edge=2.3),
)
JAW = shaded("M-6-62l5 3h17c1 6-3 8-10 8s-12-3-12-11z", BONE, line("M4-59v3m4-3v3m4-3v3", INK, 1.1), depth=2, edge=2.3)
SKULL = group(
    shaded("M-17-76c0-12 9-17 19-17c12 0 20 7 20 17q0 7-4 9v6h-19l-2-4c-9 0-14-4-14-11z", BONE,
           line("M3-61v-3m4 3v-3m4 3v-3m3.5 3v-3", INK, 1.1),
           shaded("M-20-76q16-13 44-8v-12h-44z", KERCHIEF,
                fill(oval(-8, -86, 1.7) + oval(2, -89, 1.7) + oval(12, -88, 1.5), WHITE), depth=2, edge=2), depth=4),
    fill("M-5-78q5-4 13 0c1 11-14 12-13 0zM12-78q4-4 8-2c2 9-7 11-8 2zM10.5-71l2.5 4.5h-5z", SOCKET),
    eye(2, -74.5, 5.2, 5, pupil=0.33), eye(16.5, -76, 3.6, 3.9, pupil=0.33),
)
KNOT = shaded("M0 0q-5-7-12-5q3 6 12 5q-9 2-10 10q8-1 10-10z", KERCHIEF, depth=2, edge=2.2)
CLUB = shaded("M-2 6v-20c-5-2-3-9 2-6c5-3 7 4 2 6v20c3 5-7 5-4 0z", "#e6d6b0", depth=1.5, edge=2.2)


def draw(pose):
    bob = pose.bounce(1.6)
    return LEG.pair(pose, -7, 1, -27 + bob) + at(
        -2, bob,
        at(7, -50, stick("M0 0l9 8l9-2", BONE, 2.4), at(19, 5, CLUB, flat(oval(0, 0, 3.6), BONE), turn=10),
           turn=pose.swing(8) + 10),
        TORSO,
        at(-12, -50, stick("M0 0l-5 9l3 8", BONE, 2.4), flat(oval(-1, 19, 3.6), BONE), turn=pose.swing(32) + 10),
        pivot(pose.swing(4, 0.2), 0, -56, at(-16, -78, KNOT, turn=pose.bounce(14, 0.15)),
              pivot(pose.bounce(6, 0.1) + 3, -5, -62, JAW), SKULL),
    )
