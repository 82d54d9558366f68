"""The bigfoot: a ginger haystack with an underbite, dangling arms and enormous feet."""

from brushes import at, fill, group, line, pivot, shine
from kit import INK
from shapes import oval
from solids import flat, shaded

from .pen import TOOTH, eye, far, mouth, shag, teeth
from .rig import Kind, Leg

KIND = Kind("Bigfoot", 100, 135, inset=4, speed=2.3, night_eyes="#8ff0ff")

FUR, DARK_FUR, PALE_FUR, HIDE = "#e07b32", "#a84c28", "#ffc478", "#9db4e0"

FOOT = group(
    shaded("M-7-12c-4 4-5 9-3 12h33c4-3 3-11-3-12c-5-1-8 2-14-1z", HIDE, depth=3),
    shaded(oval(21, -6, 6, 6), HIDE, fill(oval(23, -8, 2.6, 2), TOOTH), depth=2, edge=2.2),
    flat(oval(14, -4, 4), HIDE), flat(oval(8.5, -3.2, 3.2), HIDE),
    flat("M-8-17l-3 8l6-2l3 4l4-4l5 2l1-8", FUR, edge=2.2),
)
LEG = Leg(FUR, (23, 16), FOOT, heel=10, toe=24, ankle=14, lift=7, knee=1, roll=14)

BODY = group(
    shaded(
        shag([(-20, -31), (-29, -43), (-33, -57), (-33, -72), (-29, -86), (-22, -99), (-12, -110)], 4.5, -0.5)
        + "q-3-6-8-8q9-2 14 3q0-6-3-9q9 1 12 9q3-4 8-4q-2 3-1 6"
        + shag([(10, -113), (22, -104), (28, -91), (30, -76), (31, -60), (28, -45), (19, -33), (6, -28), (-7, -28),
                (-20, -31)], 4, 0.4).replace("M", "L") + "z",
        FUR,
        fill(shag([(2, -66), (24, -66), (26, -52), (21, -41), (10, -36), (0, -42), (-3, -54), (2, -66)], 3, 0.3),
             PALE_FUR),
        line("M-19-91l-3 6m8-13l-3 5M8-54l2 4l2-4m4 6l2 4l2-5", DARK_FUR, 1.6), depth=8,
    ),
)
FACE = group(
    shaded("M-3-95c1-9 11-8 17-6c6-3 15-2 15 7l1 14h-32z", HIDE, depth=3, edge=2.2),
    eye(21.5, -92, 4.6, 5.6), eye(8, -91.5, 6, 6.6),
    shaded("M-4-99l3-2l-1-3l16 5l14-6l-1 3l4 2l-2 3l-15 2l-15-2z", DARK_FUR, depth=2, edge=2),
    mouth("M1-82q15-4 31-1l-1 9h-29z"),
)
JAW = group(
    teeth("M4-75q-2-8 1-12q4 4 5 12zM25-76q1-8 5-11q2 5 0 11zM13-75v-4h4v4zM18-75v-3.5h4v3.5z"),
    shaded("M-4-80q2-2 5 1c7 5 22 4 31 1c5 0 4 7 1 11c-5 6-26 7-33 0c-3-3-5-9-4-13z", HIDE,
           line("M13-69q4 1 8 0", INK, 1.3), depth=4),
)
NOSE = shaded("M11-85c1-5 11-6 13-1c0 4-12 5-13 1z", "#6f7fc0", shine("M14-86.5h2", 1.5), depth=1.5, edge=2)
ARM = group(
    shaded("M-8 30c-3 7-2 15 5 16h7c5-1 6-6 4-10q3-3-1-7z", HIDE, line("M-2 46v-5m5 5v-5", INK, 1.4), depth=3),
    shaded("M-7-6q-6 6-7 15l3-1q-3 7-2 14l3-2q-2 7-1 14l5-3l3 5l4-5l5 3l2-5l3 1q-3-16-2-32", FUR,
           line("M-3 10l-1 6m6 3v5", DARK_FUR, 1.6), depth=4),
)


def draw(pose):
    bob = pose.bounce(2.2)
    return LEG.pair(pose, -12, 4, -38 + bob) + at(0, bob, pivot(
        pose.swing(2, 0.1) + 2, 0, -35,
        far(at(19, -75, ARM, turn=pose.swing(-15, 0.06) - 6)),
        BODY,
        at(0, pose.bounce(0.6, 0.08), FACE, at(0, pose.bounce(1, 0.15), JAW), NOSE),
        at(-16, -74, ARM, turn=pose.swing(24, 0.06) + 4),
    ))
