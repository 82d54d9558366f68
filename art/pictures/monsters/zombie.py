"""The zombie: dug up too early, still in his nightcap, pyjamas and slippers."""

from brushes import at, fill, group, line, pivot
from kit import INK
from shapes import oval
from solids import flat, shaded

from .pen import FINE, GOLD, WHITE, eye, far, mouth, stick, teeth
from .rig import Kind, Leg

KIND = Kind("Zombie", 95, 135, inset=4, speed=1.3, night_eyes="#b8ff5a")

SKIN, BAGS, FLANNEL, STRIPE = "#a9cf86", "#7f8fa0", "#e9edff", "#6f86e0"

SLIPPER = shaded("M-7-6q6 2 9-3c9-2 14 3 13 9h-22z", "#ff8fb4", depth=3) + flat(oval(10, -9, 3.2), WHITE)
LEG = Leg(FLANNEL, (14, 11), SLIPPER, heel=7, toe=15, ankle=9, lift=4, knee=4, roll=16,
          markings=line("M-3 6v-40M4 6v-40", STRIPE, 2.8))

SHIRT = group(
    shaded("M-18-46c0 14 28 16 31 0z", SKIN, line("M4-38.5l1 1", INK, FINE), depth=3),
    shaded("M-4-86c-16 0-23 14-20 30l-1 18l7-3l4 4l5-6l7 2l5-5l12 2c2-14 1-34-19-42z", FLANNEL,
           line("M-17-84q-4 24-1 48M-8-88q-3 24-1 50M1-88q1 24 0 50M9-84q3 22 1 44", STRIPE, 3.2),
           flat("M-20-56l10-1l1 9l-10 1z", "#e8a04a", edge=1.4), depth=6),
)
HEAD = group(
    shaded("M-7-90c-8-4-10 8-1 9", SKIN, depth=2, edge=2.3),
    shaded("M-8-96c2-12 32-16 36-1c1 7 1 12-1 17c2 8 0 14-9 15c-10 1-18-2-21-10c-4-6-6-13-5-21z", SKIN,
           fill(oval(8, -87, 9, 8.5) + oval(23, -88, 6, 7), BAGS, 0.7), line("M-4-80l6 6m-6-2l4-4m-1 7l4-4", INK, 1.2)),
    eye(23, -90.5, 5, 5.4, skin=BAGS, lid=0.45, gaze=(0.2, 0.35)),
    eye(8.5, -90.5, 7.8, 8, pupil=0.26, gaze=(0.25, -0.15)),
    mouth("M7-75q8-5 18-3c1 7-2 10-7 9s-11 1-11-6z", teeth("M12-79v5h4v-6zM19-68v-4h3.5v4z")),
    line("M17-82l.3 1m3-1.3l.3 1", INK, 1.5),
)
NIGHTCAP = group(
    shaded("M-9-100c-3-4-6-6-9-4l-7 9c-4-14 4-27 19-27c14 0 26 7 31 19z", "#6f86e0",
           line("M8-122q-10 6-12 20M-8-124q-7 8-5 20M20-114q-8 2-11 12", FLANNEL, 3.6), depth=4),
    stick("M-8-98q15-8 34-4", FLANNEL, 4.4),
)
ARM = group(
    shaded("M14-3l13 0c6-1 10 4 9 13q-3 2-4-3q-1 6-4 4l-1-6l-13-1", SKIN, depth=2.5, edge=2.4),
    shaded("M-2-6l21 1l-2 4l3 3l-3 5l-19-1c-6-2-6-10 0-12z", FLANNEL, line("M-6-2h26M-6 4h26", STRIPE, 2.6), depth=3),
)


def draw(pose):
    bob = pose.bounce(1.3) + pose.swing(1, 0.1)
    bobble = at(-25, -96, shaded(oval(0, 5, 5), GOLD, depth=2, edge=2.3), turn=pose.swing(30, 0.4))
    return LEG.pair(pose, -12, 1, -38 + bob) + at(-3, bob, pivot(
        pose.swing(3, 0.1) + 1, 0, -36,
        far(at(6, -65, ARM, turn=pose.swing(-7, 0.2) + 4)),
        SHIRT,
        pivot(pose.swing(4, 0.28), 4, -74, HEAD, bobble, NIGHTCAP),
        at(-8, -64, ARM, turn=pose.swing(9, 0.2) + 22),
    ))
