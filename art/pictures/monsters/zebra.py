"""The zebra: a pint-sized punk with a pink mane and more teeth than sense."""

from brushes import at, fill, group, line, pivot
from kit import INK
from shapes import oval
from solids import shaded

from .pen import TONGUE, eye, mouth, shag, stick, teeth
from .rig import Kind, Leg

KIND = Kind("Zebra", 110, 90, inset=0, speed=2.8, night_eyes="#ffd0f6")

COAT, STRIPE, MANE, MUZZLE = "#fdfbff", "#3d2f58", "#ff4fa0", "#a08cb8"

HOOF = shaded("M-4-7h8l3 7h-12z", "#5d4a7c", depth=2, edge=2.4)
LEG = Leg(COAT, (11, 6.5), HOOF, heel=5, toe=7, ankle=5, lift=8, knee=3, roll=32,
          markings=line("M-10-6h20M-10-12.5h20", STRIPE, 2.6))

BODY = shaded(
    "M-34-36c0-11 10-14 20-12c8 1 13 0 17-12l19 6c-2 9-1 16-3 23c-3 10-14 12-27 12c-16 0-26-4-26-17z", COAT,
    fill("M-29-49q-2 12 3 20q0-11 4-21zM-17-50q-2 14 3 24q0-13 4-24zM-5-50q0 13 6 21q-2-12 1-24z"
          "M2-54q5 11 16 14q-9-7-12-19zM-36-35q3 6 8 8q-4-6-4-12zM21-36q-7 2-12-1q4 7 11 6z", STRIPE),
)
HEAD = group(
    shaded("M7-60c0-10 9-14 17-12c7 2 10 8 15 12l-9 19c-12 0-23-7-23-19z", COAT,
           fill("M5-59q6 0 9 3q-5 0-8 2zM9-50q5-2 9-1q-4 2-5 5z", STRIPE), depth=4),
    shaded("M10-63q-9-3-10-13q11 0 15 10", COAT, fill("M11-65q-6-3-7-8q6 2 9 7z", "#ff9cc0"), depth=2, edge=2.3),
    mouth("M26-47h20c0 9-5 12-10 12s-9-5-10-12z", fill(oval(34, -36, 6, 4), TONGUE)),
    teeth("M36-46v7h4.5v-7zM40.5-46v6.5h4.5v-7z"),
    shaded("M25-51c2-7 10-11 17-10c7 1 9 7 7 12c-2 5-10 4-16 4q-8 0-8-6z", MUZZLE,
           fill(oval(39, -55, 1.5, 2.1) + oval(45.5, -55.5, 1.2, 1.9), INK), depth=3),
    eye(30.5, -66, 4.8, 6, gaze=(0.3, -0.2)), eye(21, -62.5, 6.6, 7.6, skin=MUZZLE, lid=0.2, slant=16),
)
TAIL = stick("M0 0q-7-1-9-8", COAT, 2.2) + shaded("M-8-6c-8 1-10-7-8-15q2 4 4 3l2-3c4 5 6 11 2 15z", MANE, depth=2,
                                                  edge=2.3)


def mane(pose):
    roots = [(-9, -46), (-5, -53), (-3, -61), (2, -68), (9, -72), (15, -73), (21, -72), (27, -69)]
    return shaded(shag(roots, 10, -0.35 + pose.bounce(0.25, 0.15)) + "L12-52z", MANE, depth=3, edge=2.4)


def draw(pose):
    bob = pose.bounce(1.5)
    nod = pose.bounce(3, 0.1) + 2
    return group(
        LEG.pair(pose, -23, -19, -28 + bob), LEG.pair(pose, 8, 12, -28 + bob, lag=0.42),
        at(0, bob + 1, pivot(
            pose.swing(1.5), -5, -30,
            at(-31, -41, TAIL, turn=pose.swing(13, 0.2) + 7),
            pivot(nod, 10, -48, mane(pose)), BODY, pivot(nod, 10, -48, HEAD),
        )),
    )
