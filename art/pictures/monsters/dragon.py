"""The dragon: too well fed for his little wings, so he walks, and smoulders about it."""

from brushes import at, fill, group, line, pivot, shine
from kit import INK
from shapes import oval
from solids import flat, shaded

from .magic import flame
from .pen import FINE, eye, far, shag, stick, teeth
from .rig import Kind, Leg

KIND = Kind("Drago", 130, 130, inset=2, speed=1.8, night_eyes="#ffb03a")

SCALES, DARK_SCALES, BELLY, CREST, HORN = "#2fc2a5", "#1c8f88", "#ffe49a", "#ff7a45", "#fff2cf"

FOOT = group(
    shaded("M-7-10c-3 4-3 8-2 10h24c1-7-4-9-9-10", SCALES, depth=3), teeth("M4 0q1-7 6 0zM11 0q1-7 7 0z"),
)
LEG = Leg(SCALES, (20, 12), FOOT, heel=9, toe=17, ankle=8, lift=6)

TAIL = group(
    shaded("M-52-52c-9-2-9-11-3-19c7 5 11 14 3 19z", CREST, depth=2, edge=2.3),
    flat("M-45-45l6-5l1 8l7-6l2 8z", CREST, edge=2),
    shaded("M-16-48c-14 10-28 11-35-7l-4 2c1 22 18 33 43 30z", SCALES),
)
WING = shaded("M0 0c-2-14-7-24-15-28c-9 3-17 11-20 21q7-4 11 2q6-4 10 3q7-3 14 2z", CREST,
              line("M-15-27q-7 10-9 22m9-22q2 12 1 25", INK, 1.5), depth=3)
WING += stick("M0 0c-2-14-7-24-15-28", SCALES, 2.2)
BODY = shaded(
    "M-1-88c0 16-22 24-23 46c0 16 12 22 26 22c16 0 28-8 28-24c0-16-11-24-10-42z", SCALES,
    flat("M13-86c0 20-14 28-13 46q1 14 10 22h24v-68z", BELLY,
         line("M4-66q10 3 20 0M0-56q14 4 30 0M-2-45q16 5 34 0M0-34q14 5 30 0", "#c9964a", 1.4), edge=1.5),
    fill(oval(-15, -44, 2.6) + oval(-9, -37, 2) + oval(-17, -35, 1.6), DARK_SCALES), depth=6,
)
HEAD = group(
    far(shaded("M14-107q-3-9 1-14q2 7 7 12z", HORN, depth=2, edge=2.2)),
    shaded(shag([(-5, -72), (-2, -83), (-4, -93), (0, -103)], 7, -0.2) + "L8-80z", CREST, depth=2, edge=2.2),
    shaded("M-4-94c0-12 10-17 19-15c7 1 11 5 13 10c4 0 6-4 11-3c8 1 11 8 9 15c-2 9-16 11-28 11c-14 0-24-6-24-18z",
           SCALES, fill(oval(3, -87, 1.6) + oval(7, -83, 1.2), DARK_SCALES), shine("M35-98q3-2 6-1", 1.8)),
    shaded("M1-102c-7-3-11-10-10-17c4 6 10 8 17 11z", HORN, depth=2, edge=2.2),
    eye(24.5, -101, 4.6, 6, skin=DARK_SCALES, lid=0.34, slant=-16),
    eye(13, -98, 7, 7.8, skin=DARK_SCALES, lid=0.34, slant=16, gaze=(0.35, 0.2)),
    teeth("M22-84l2.5 6l3-5.5zM36-84.5l2.5 5l2.5-6z"), line("M13-87q14 6 33 0M11-85l3-4", INK, FINE),
    fill(oval(41, -94.5, 2, 1.5), INK),
)
ARM = shaded("M-3-5c7 0 10 4 15 3c6 0 7 8 1 9c-7 2-13 0-18-3", SCALES, line("M13 1.5h4m-5 3h4", INK, 1.1), depth=3,
             edge=2.4)


def draw(pose):
    bob, flap = pose.bounce(1.8), pose.bounce(13, 0.12)
    snort = at(44, -95, flame(pose), turn=42, scale=0.4 + pose.swing(0.1))
    return group(
        at(3, bob, pivot(pose.swing(7, 0.25) + 3, -16, -34, TAIL)),
        LEG.pair(pose, -6, 11, -30 + bob),
        at(3, bob, pivot(
            pose.swing(2, 0.1), 0, -28,
            far(at(-3, -70, WING, turn=18 + flap, scale=0.85), at(22, -62, ARM, turn=pose.swing(-18))),
            BODY, at(-11, -61, WING, turn=flap - 2), at(1, -57, ARM, turn=pose.swing(20) + 15),
            pivot(pose.bounce(2, 0.12), 8, -82, at(0, 1, HEAD, snort)),
        )),
    )
