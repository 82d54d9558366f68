"""The gravity changer, the speed-up and the cannon."""

import math

from brushes import at, backlit, cord, fill, inked, line, rivets, twinkle, within
from kit import INK
from shapes import box, oval, polygon, star
from solids import cel, flat
from tones import DARK_IRON, GOLD, PALE_WOOD, RED, STEEL, Tones

VIOLET = Tones("#dcb8ff", "#a566f2", "#6b3cc4")
AQUA = Tones("#ffffff", "#6ff5ee", "#25b5d6")
BOARD = Tones("#7fa0ff", "#3d59c9", "#2b3a94")
GUN_METAL = Tones("#dfe6fa", "#98a6d2", "#626aa0")

BEAM = "M24 152C24 110 14 60 7 6Q50-4 93 6C86 60 76 110 76 152z"
BEAM_LIGHT = (
    '<linearGradient id="beam" x2="0" y2="1"><stop offset=".03" stop-color="#b45cff" stop-opacity="0"/>'
    '<stop offset=".35" stop-color="#a566f2" stop-opacity=".6"/><stop offset="1" stop-color="#6ff5ee"/>'
    "</linearGradient>"
)
UP_ARROW = "M0-15L20 5Q21 9 17 9H9V16Q0 19-9 16V9H-17Q-21 9-20 5z"

SIGN = "M10 13L84 11L83 6Q84 2 88 4L125 35Q128 38 125 41L89 73Q85 75 84 71V66L11 68Q6 68 8 62L17 40L7 18Q5 13 10 13z"
SIGN_PANEL = "M18 23L91 21V17L116 38L91 60V56L19 58L26 40z"
CHEVRON = "M0-13H11L23 0L11 13H0L11 0z"


def lifting_beam(frame):
    """Arrows and motes that rise a third of their spacing each frame, so that three frames loop."""
    beam = BEAM_LIGHT + fill(BEAM, "url(#beam)")
    for step in range(4):
        y = 158 - 42 * step - 14 * frame
        size = min(1, (y + 2) / 40)
        if y > 6:
            side = 21 + (150 - y) * 0.1
            motes = twinkle(50 - side, y + 8, 5 * size) + fill(oval(50 + side, y - 2, 2.4 * size), "#fff")
            beam += at(50, y, cel(UP_ARROW, AQUA, depth=3, edge=2.6), scale=size) + motes
    return beam


def gravity_changer(frame):
    """A dish between two coils that beams upwards."""
    coil = cord("M0 0C-9-10-9-24-6-38", STEEL.base, 4, 2)
    coil += "".join(cord(f"M{x - 5} {y}h10", GOLD.base, 3, 1.7) for x, y in ((-5, -13), (-7, -20), (-7, -27)))
    coil += cel(oval(-6, -41, 7), RED, depth=2.5, edge=2.4)
    coil += at(-5, -50, twinkle(0, 0, (6, 9, 4)[frame], "#fff9b0"), turn=30 * frame)
    coils = at(18, 166, coil) + at(82, 166, coil, flip=True)
    lamps = "".join(
        inked(oval(32 + 18 * i, 170 + i % 2, 4), "#fff36b" if i == frame else "#4a2391", 1.8) for i in range(3)
    )
    housing = cel("M18 154Q50 146 82 154C90 160 93 170 92 178H8C7 170 10 160 18 154z", VIOLET) + lamps
    dish = cel("M17 149Q50 157 83 149Q86 156 80 159Q50 166 20 159Q14 156 17 149z", STEEL, depth=2.5, edge=2.6)
    lens = inked(oval(50, 149, 33, 6), AQUA.base, 2.6) + fill(oval(50, 149, 22, 3), "#fff")
    foot = cel(box(3, 176, 94, 6.4, 3), DARK_IRON, depth=1.5, edge=2.6)
    return lens + lifting_beam(frame) + coils + housing + dish + foot


def jet(length):
    """A nozzle that hangs from the origin, and its flame."""
    tongue = f"M-7 0Q-10 {length * 0.5} 0 {length}Q10 {length * 0.5} 7 0z"
    flame = flat(tongue, "#ff9326", at(0, 0, fill(tongue, "#fff3a0"), scale=0.55, y_scale=0.68), edge=2)
    return at(0, 6, flame) + cel("M-7-3H7L11 9Q0 12-11 9z", STEEL, depth=2.5, edge=2.4)


def speed_up(frame):
    """An arrow-shaped fairground sign with running lights. It hovers, since levels place it at several heights."""
    jets = "".join(at(x, 66, jet((25, 19, 22)[(frame + i) % 3])) for i, x in enumerate((32, 68)))
    chevrons = ""
    for i in range(3):
        colour, size = (("#fff", 1.1), ("#ffb52e", 0.95), ("#ffe14d", 1))[(i - frame) % 3]
        chevrons += at(30 + 24 * i, 39, inked(CHEVRON, colour, 2), scale=size, turn=-1)
    sockets = [(18 + 14 * i, 18 - 0.4 * i) for i in range(5)] + [(18 + 14 * i, 62.8 - 0.4 * i) for i in range(5)]
    bulbs = "".join(
        inked(oval(x, y, 2.8), "#fff9b0" if i % 5 % 3 == frame else GOLD.shade, 1.3) for i, (x, y) in enumerate(sockets)
    )
    return jets + cel(SIGN, RED, depth=3) + cel(SIGN_PANEL, BOARD, depth=2, edge=2) + chevrons + bulbs


def barrel(bulge_x, bulge, anger):
    """The gun about its axis at y 0; the watermelon on its way out swells it at `bulge_x`."""

    def radius(x):
        breech = math.sqrt(1 - (max(0, 36 - x) / 28) ** 2)
        return breech * (30 - x / 36 + bulge * math.exp(-(((x - bulge_x) / 24) ** 2)))

    top = [(x / 2, -radius(x / 2)) for x in range(16, 242)]
    outline = polygon(top + [(x, -y) for x, y in reversed(top)])
    mouth = radius(120)
    hoop = cel("M50-45h9q6 45 0 90h-9q6-45 0-90z", GOLD, depth=2, edge=2) + rivets((57, -14), size=1.7)
    gloss = line(f"M22 {9 - radius(22)}q6-5 18-6", "#fff", 3)
    jaw = "M78 9Q98 10 122-2V20Q94 26 78 9z"
    teeth = fill(jaw, "#8c2747") + within(jaw, inked("M80 4l6 14 5-8 6 9 5-11 7 9 4-12 7 7V-6z", "#fff", 1.4))
    eye = inked(oval(89, -7, 9, 9.5), "#fff", 2) + fill(oval(92.5, -5.5, 3.8), INK) + fill(oval(91.3, -7, 1.2), "#fff")
    brow = at(89, -13, fill("M-13-8L13-5L12 2L-12-1z", INK), turn=14 + anger)
    body = cel(outline, GUN_METAL, hoop + gloss + teeth + line(jaw, INK, 2) + eye + brow, depth=8)
    lip = mouth + 3
    muzzle = cel(f"M117 {-lip}h11q14 {lip} 0 {2 * lip}h-11q-7 {-lip} 0 {-2 * lip}z", GOLD, depth=3.5)
    bore = inked(oval(128, 0, 7, mouth + 1), GOLD.shade, 2.4) + fill(oval(129, 0, 4.2, mouth - 4), INK)
    return cel(oval(9, 0, 6), GOLD, depth=2) + body + muzzle + bore


def wheel(x, y, radius):
    spokes = "".join(at(x, y, line(f"M0 0H{radius - 4}", PALE_WOOD.light, 3), turn=15 + 60 * i) for i in range(6))
    tyre = cel(oval(x, y, radius), PALE_WOOD, depth=2.5) + inked(oval(x, y, radius - 5), "#5a3330", 1.6)
    return tyre + spokes + rivets((x, y), size=4, colour=GOLD.base)


def cannon(frame):
    """Rests on frame 1; over the others the fuse burns down and the shot squeezes towards the muzzle."""
    bulge_x, bulge, squeeze = ((0, 0, 1), (30, 6, 0.96), (48, 11, 0.92), (80, 11, 0.94), (116, 8, 1))[frame]
    fuse_x, fuse_y = ((17, 11), (19, 13), (24, 13), (28, 15), (30, 19))[frame]
    fuse = cord(f"M32 30Q33 {fuse_y} {fuse_x} {fuse_y}", "#f3dfb4", 2.6, 1.6)
    if frame:
        fuse += at(fuse_x, fuse_y, inked(star(10, 7, 0.5), "#ffb52e", 1.4) + fill(star(5, 7), "#fff"), turn=25 * frame)
    gun = at(0.5, 55, barrel(bulge_x, bulge, 2 * frame), scale=squeeze, y_scale=1)
    grain = line("M12 93h16M58 90h22M62 95h12", PALE_WOOD.shade, 1.6)
    carriage = cel("M6 100Q4 84 18 82L40 74Q52 68 66 76L78 84H116Q126 85 126 100z", PALE_WOOD, grain)
    return fuse + backlit(gun) + carriage + wheel(38, 87, 18) + wheel(102, 92, 13)
