"""What is on the runner's side: the coin and the parachute."""

import math

from brushes import at, backlit, cord, faded, fill, inked, line, shine, twinkle, within
from kit import INK
from shapes import box, oval, polar
from solids import cel
from tones import GOLD, Tones

COIN_RADIUS = 70
PAW = (
    "M0-2C12-2 14 8 21 14C30 24 22 36 10 33Q0 30-10 33C-22 36-30 24-21 14C-14 8-12-2 0-2z"
    "M-21-6C-33-2-37-16-32-29C-22-24-13-11-21-6zM21-6C33-2 37-16 32-29C22-24 13-11 21-6z"
    "M0-11C-14-12-10-30 0-40C10-30 14-12 0-11z"
)


def coin_face(glint):
    beads = "".join(fill(oval(*polar(15 * i, 61), 2.3), GOLD.shade) for i in range(24))
    field = fill(oval(0, 0, 53), "#d9781a") + within(oval(0, 0, 53), fill(oval(3, 5, 53), "#ffd23c"))
    paw = at(2.5, 3.5, fill(PAW, "#c9661a")) + fill(PAW, "#fffbe0") + line(PAW, "#a8521a", 2.4)
    sheen = faded(0.4, at(glint, 0, fill("M-9-90h18v180h-18zM15-90h6v180h-6z", "#fff"), turn=32))
    field += line(oval(0, 0, 53), "#a8521a", 2.4)
    return cel(oval(0, 0, COIN_RADIUS), GOLD, beads, field, paw, sheen, depth=6, edge=0)


def coin(frame):
    """A medal stamped with a monster's paw; eight frames make half a turn."""
    angle = math.pi * frame / 8
    width = max(abs(math.cos(angle)), 0.04)
    shift = 9 * math.sin(angle) * (1 if frame <= 4 else -1)
    rx, r = COIN_RADIUS * width, COIN_RADIUS
    left, right = -abs(shift), abs(shift)
    whole = f"M{left} {-r}H{right}A{rx} {r} 0 0 1 {right} {r}H{left}A{rx} {r} 0 0 1 {left} {-r}z"
    milling = line("".join(f"M-80 {r * math.sin(math.radians(a)):.1f}h160" for a in range(-70, 71, 10)), "#b85f1a", 2.2)
    edge = fill(whole, "#f5a623") + within(whole, milling)
    face = at(shift, 0, coin_face((-34, -4, 30, 60, 0, -110, -90, -64)[frame]), scale=width, y_scale=1)
    face += line(oval(shift, 0, rx, r), "#a8521a", 2.4)
    glint = twinkle(-46 * width + shift, -50, (15, 21, 12, 0, 0, 0, 0, 8)[frame])
    arc = [(shift + 0.9 * rx * math.cos(math.radians(a)), 0.9 * r * math.sin(math.radians(a))) for a in (200, 235, 262)]
    rim = shine("M{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*arc[0], *arc[1], *arc[2]), 3.5, 1)
    # Its white is backlit, so that the coin still shines under the night's tint.
    return backlit(at(80, 80, edge + face + rim + line(whole, INK, 5) + glint), through=0.5)


CANOPY = (
    "M6 66C2 30 40 5 88 4C138 3 178 28 174 64Q160 54 143 68Q126 56 108 71Q90 58 72 71Q54 57 37 69Q22 55 6 66z"
)
HEM = ((6, 66), (37, 69), (72, 71), (108, 71), (143, 68), (174, 64))


def patch(x, y, turn, colour, pattern):
    outline = "M-12-10Q0-12 12-10Q14 0 12 10Q0 12-12 10Q-13 0-12-10z"
    stitches = line("M-6-14v6M5-14v6M-6 8v6M5 8v6M-16-4h6M-16 4h6M10-4h6M10 4h6", INK, 1.4)
    return at(x, y, fill(outline, colour) + within(outline, pattern) + line(outline, INK, 1.8) + stitches, turn=turn)


def sock():
    """Somebody's washing, still pegged to a cord."""
    outline = "M-5 0H6L7 15C16 16 19 25 10 26C2 27-6 24-5 17z"
    stripes = line("M-8 6h18M-8 13h18", "#f5453d", 3.2) + fill(oval(15, 22, 5), "#f5453d")
    peg = inked(box(-1.5, -7, 4, 11, 1), "#e8b06a", 1.4)
    return cel(outline, Tones("#fff", "#fff", "#cfd6ea"), stripes, depth=2, edge=2) + peg


def parachute():
    """The cords meet at the bottom edge, behind the runner's middle."""
    cords = "".join(cord(f"M{x} {y}L{90 + (x - 90) * 0.06} 156", "#fff4dc", 1.3, 1.1) for x, y in HEM)
    lining = inked("M6 66Q90 40 174 64Q168 76 143 74Q90 84 37 75Q14 77 6 66z", "#27807f", 2.4)
    gores = "M88 2C56 12 36 38 37 72H72C68 44 74 18 88 2C104 18 111 44 108 72H143C144 36 122 10 88 2z"
    cloth = faded(0.95, fill(gores, "#fff4dc")) + line(gores, INK, 1.8)
    cloth += faded(0.2, fill("M0 58Q60 46 120 50Q156 44 140 8L180 20V80H0z", "#1f3f7a"))
    dots = "".join(fill(oval(x, y, 2.4), "#fff") for x, y in ((-6, -5), (5, -4), (-1, 2), (-8, 6), (8, 6)))
    plaid = line("M-5-12v24M5-12v24M-14-4h28M-14 4h28", "#e8891c", 2.4)
    plaster = inked(box(-10, -3, 20, 6, 2), "#ffc9a0", 1.4)
    cloth += patch(47, 38, -18, "#f5453d", dots) + patch(130, 39, 20, "#ffd93b", plaid)
    cloth += at(90, 36, plaster, turn=40) + at(90, 36, plaster, turn=-40) + line("M20 40q8-16 26-24", "#fff", 3)
    return lining + cords + at(155, 85, sock(), turn=-14) + cel(CANOPY, Tones("#b0fff0", "#3fd0c0", "#27a0a5"), cloth)
