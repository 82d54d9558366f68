"""The bad bird: a pot-bellied vulture that hangs in the runner's way."""

from brushes import at, cord, fill, inked, line
from kit import INK
from shapes import oval
from solids import cel
from tones import CANVAS, GOLD, Tones

PLUMAGE = Tones("#e2dcff", "#a796f5", "#7361cc")
FAR_PLUMAGE = Tones("#a796f5", "#7e6cd6", "#5a49ad")
SKIN = Tones("#ffdcd0", "#ffa9a0", "#e0707f")

WING = (
    "M8 6C14-10 10-30-4-40C-18-50-38-52-54-50C-56-43-48-39-42-38C-49-37-55-34-56-30C-52-24-43-24-37-25"
    "C-43-22-47-17-47-13C-41-9-33-11-28-14C-32-9-33-4-31 0C-26 2-20-1-17-4C-16 8 0 14 8 6z"
)
BODY = "M36 82C36 62 54 52 76 54C100 56 114 72 112 90C110 110 92 120 72 118C52 116 36 102 36 82z"
TAIL = (
    "M44 80C30 80 18 78 8 74C6 82 12 87 19 89C13 91 9 95 8 99C14 103 22 102 27 100C24 105 24 109 25 113"
    "C36 112 46 104 52 98z"
)
RUFF = (
    "M78 54C72 46 82 40 88 45C98 40 112 48 114 56C123 58 122 68 115 69C118 78 108 81 104 76C102 85 91 84 90 76"
    "C83 82 75 75 79 69C69 68 70 56 78 54z"
)
HEAD = (
    "M92 62C88 54 90 48 88 40C84 24 94 14 108 14C122 14 130 24 128 38C126 50 114 52 108 54"
    "C105 57 107 60 107 63Q99 68 92 62z"
)

# For each frame: the wing's turn and its height (negative is swept down), and the body's lift.
FLAP = ((4, 1, 0), (14, 1.02, 1), (-14, 0.45, 0), (-22, -0.85, -4), (-8, 0.72, -2))


def wing(tones, turn, height):
    tips = line("M-54-50C-60-30-48-10-31 0", "#fff4dc", 17)
    quills = line("M-42-38q12 0 20 5M-37-25q10-1 17 3M-28-14q7-2 13 0", INK, 1.8)
    coverts = line("M-12-34q-6 6 0 9q-5 7 2 9q-2 7 5 8", tones.light, 2)
    return at(0, 0, cel(WING, tones, tips + quills + coverts), y_scale=height, turn=turn)


def leg(x, y, swing):
    toes = cord("M0 0V11M0 11q-6 1-7 6M0 11q1 4 0 8M0 11q7 0 8 6", GOLD.base, 3, 1.9)
    return at(x, y, toes + inked("M-8-8Q-9 1-5 4L-2 2L1 5L3 2L6 3Q9-2 8-8z", PLUMAGE.shade, 2), turn=swing)


def head(gape):
    tuft = cord("M101 16q-3-7-10-7M105 15q0-7-4-10", "#ff5468", 2.2, 1.5)
    jaw = at(116, 45, cel("M0-2L21 0Q16 10 2 8Q-3 4 0-2z", GOLD, depth=2.5, edge=2.4), turn=gape)
    throat = fill("M115 42L136 43L128 51L116 50z", "#8c2747")
    beak = cel("M119 31C130 24 146 28 148 41C149 48 146 54 142 57C142 50 139 46 134 46L113 47Q112 38 119 31z", GOLD,
               fill(oval(127, 34, 2, 1.3), INK) + fill("M138 20q-2 16 4 40h14V20z", "#f5662d"), depth=3, edge=2.6)
    far_eye = inked(oval(122, 26, 5.5, 6.5), "#fff", 2) + fill(oval(124, 27, 2.2), INK)
    eye = inked(oval(107, 31, 8.5, 9), "#fff", 2.2) + fill(oval(110.5, 32, 3.6), INK)
    eye += fill(oval(109.4, 31, 1.1), "#fff")
    scowl = fill("M96 21L116 28L116 22Q106 15 96 21z", SKIN.shade) + line("M95 21L116 29L129 19", INK, 4)
    wrinkles = line("M93 51q5 3 10 1M94 57q4 2 8 1M100 42q5 3 10 1", SKIN.shade, 1.6)
    return tuft + cel(HEAD, SKIN, wrinkles, depth=3.5) + far_eye + throat + jaw + beak + eye + scowl


def bird(frame):
    """It glides on frame 1; the other frames are one beat of its wings."""
    turn, height, lift = FLAP[frame]
    belly = fill("M70 120C62 96 80 76 104 76L120 90L104 120z", "#f6f2ff")
    belly += line("M80 96q4 5 8 0M92 92q4 5 8 0M84 106q4 5 8 0", PLUMAGE.base, 1.8)
    quills = line("M8 72Q6 96 25 114", "#fff4dc", 13) + line("M19 89h16M27 100l11-5", INK, 1.8)
    tail = cel(TAIL, FAR_PLUMAGE, quills, depth=3)
    parts = (
        at(78, 64, wing(FAR_PLUMAGE, turn + 24 * height, height), scale=0.84),
        at(0, -lift, tail),
        leg(88, 113, -24 - 3 * lift),
        leg(64, 114.5, 14 - 3 * lift),
        cel(BODY, PLUMAGE, belly, depth=7),
        cel(RUFF, CANVAS, edge=2.6),
        at(0, 2 - lift / 2, head((12, 18, 28, 34, 20)[frame])),
        at(64, 78, wing(PLUMAGE, turn, height)),
    )
    return at(0, lift, "".join(parts))
