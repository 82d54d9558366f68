"""The anubis: a haughty jackal priest who calls up mummies with his staff."""

from brushes import at, fill, group, line, pivot, shine
from kit import INK
from shapes import oval
from solids import flat, shaded

from .magic import flare
from .pen import FINE, GOLD, TONGUE, eye, far, fist, hose, lit, stick, teeth
from .rig import Kind, Leg

KIND = Kind("Anubis", 110, 150, inset=4, speed=1.8, night_eyes="#ffe14a", summons=True)

FUR, LINEN, LAPIS, GEM = "#655dba", "#fff6df", "#22b5c9", "#5dffd0"

PAW = group(
    shaded("M-4-9c-3 3-3 7-2 9h20c1-6-5-7-10-9", FUR, line("M6 0v-3m4 3v-3", INK, 1.3), depth=3),
    flat("M-5-13h10v4h-10z", GOLD),
)
LEG = Leg(FUR, (12, 7), PAW, heel=6, toe=14, ankle=8, lift=7, knee=4)

TAIL = shaded("M-12-47c-10 3-16-2-19-14c-3 3-4 6-4 9l-4-3c-1 14 12 22 27 15z", FUR, depth=3)
BODY = group(
    shaded("M-20-82c0 12 7 20 7 32h23c0-10 7-20 6-32z", FUR, line("M-4-65q5 2 9 0M2-61v4", INK, 1.4)),
    shaded("M-14-52q-5 10-6 21q18 7 36 0q-1-11-5-21z", LINEN, line("M-9-48l-4 18m9-18l-2 20", "#b8a48c", 1.2), depth=4),
    flat("M1-50l-2 21l6 4l6-4l-3-21z", LAPIS, line("M-2-42h14m-14 7h14", GOLD, 2.4)),
    stick("M-13-52q12 3 24 0", GOLD, 3.2),
    shaded("M-21-84c0 22 38 22 38 0z", GOLD, line("M-16-83c3 14 26 14 29 0", LAPIS, 3.6), depth=2, edge=2.3),
)
EAR = shaded("M-7 2c-4-11-2-21 3-29c7 7 11 17 10 28", FUR, fill("M-3-1q-3-9-.5-18q5 8 5 18z", GOLD), depth=3)
HEADDRESS = shaded(
    "M-8-114c-12 3-16 20-18 34q9 5 18 1l6-20z", GOLD, line("M-26-106l22 4M-28-97l24 4M-29-88l24 4", LAPIS, 4), depth=3,
)
SKULL = group(
    shaded("M-12-103c0-11 9-15 18-13c7 1 10 6 12 10c5 2 11 2 16 2c2 6-3 11-10 12c-8 1-12 2-16 5c-12 2-20-5-20-16z", FUR,
           shine("M20-102l6 1", 1.6), depth=4),
    shaded("M29-106q5-2 8 1q0 5-4 6q-4-2-4-7z", "#3a2c50", depth=1, edge=2),
    teeth("M17-92l2 5l2.5-5.5z"), line("M4-96q3 5 14 3.5", INK, FINE), line("M2-95l3-2.5", INK, FINE),
    line("M-2-104l-6 1m9 4q0 4-4 5", GOLD, 1.8),
    stick("M-10-113q11-5 23 0", GOLD, 2.6),
)
STAFF = group(
    stick("M0 44V-30", "#d9952e", 2.6),
    shaded("M0-28c-11 0-13-12-7-19c-1 8 2 12 7 12s8-4 7-12c6 7 4 19-7 19z", GOLD, depth=2, edge=2.2),
    flat("M0-50l4 7l-4 6l-4-6z", lit(GEM), edge=1.6),
)


def head(pose):
    flick = pose.bounce(4, 0.15)
    return pivot(
        pose.bounce(1.5, 0.1) - 14 * pose.summon, -2, -88,
        far(at(8, -112, EAR, turn=8 - flick)), HEADDRESS, at(-5, -112, EAR, turn=-9 - flick),
        pivot(6 + 26 * pose.summon, 6, -94, shaded("M4-96h23c0 6-12 10-22 8z", FUR, fill("M6-97h20v4h-20z", TONGUE),
                                                   depth=2, edge=2.3)),
        SKULL,
        eye(5, -104, 7, 5.8, skin="#443c88", lid=0.3 * (1 - pose.summon), slant=14, iris="#ffb21f", pupil=0.33,
            gaze=(0.35, 0.2)),
    )


def arm(shoulder, hand, bend):
    bracelet = line(oval(*hand, 9), GOLD, 4.5)
    return shaded(hose(shoulder, hand, bend, (10, 7.5)), FUR, bracelet, depth=3) + fist(*hand, FUR)


def draw(pose):
    bob, rise = pose.bounce(1.6), pose.summon
    grip = (42 + pose.swing(1) - 4 * rise, -52 + pose.bounce(2, 0.1) - 30 * rise)
    hand = (-22 - pose.swing(7) * (1 - rise) - 17 * rise, -51 - 44 * rise)
    return LEG.pair(pose, -14, -2, -38 + bob) + at(
        -5, bob,
        at(-3, 5, pivot(pose.swing(9, 0.25) - 14, -14, -44, TAIL)),
        at(*grip, STAFF, at(0, -43, flare(rise, 15, GEM)), turn=(2 + pose.swing(1.5, 0.1)) * (1 - rise)),
        arm((12, -76), grip, -8), BODY, arm((-16, -74), hand, -7), at(-3, 1, head(pose)),
    )
