"""The two boxing gloves: the boxer on its spring and the runner's punch on its lazy tongs."""

from brushes import at, cord, fill, inked, line, rivets
from shapes import box, polyline, star
from solids import cel
from tones import CANVAS, DARK_IRON, GOLD, PALE_WOOD, RED, STEEL

MITT = "M9-15C13-26 27-30 41-28C56-26 63-14 62 1C61 16 53 25 39 25C27 25 14 23 9 14z"
THUMB = "M16-14C16-27 27-34 37-31C47-28 47-17 39-13C34-10 28-10 24-10"


def glove():
    """A glove 62 long that points right from its cuff at the origin."""
    gloss = line("M51-17q6 6 6 14", "#fff", 3) + line("M44 3q5 8-1 16M16 8q5 3 10 2M15 1q4 1 7 0", RED.shade, 2)
    mitt = cel(MITT, RED, gloss, depth=6)
    thumb = cel(THUMB, RED, line("M23-22q4-5 10-5", "#fff", 2.4), depth=3.5, edge=2.6)
    laces = line("M3-9l7 5-7 5 7 5-7 5", RED.shade, 1.7)
    return mitt + thumb + cel(box(-1, -18, 15, 36, 5), CANVAS, laces, depth=3)


def spring(left, right, coils=4):
    pitch = (right - left) / coils
    starts = [left + pitch * i for i in range(coils)]
    behind = "".join(f"M{x + pitch / 2} 13L{x + pitch} -13" for x in starts)
    fronts = (f"M{x} -13q{pitch / 2 + 3} 8 {pitch / 2} 26" for x in starts)
    return cord(behind, STEEL.shade, 2.4, 1.6) + "".join(cord(front, "#eef3fb", 3.2, 1.7) for front in fronts)


def whoosh(right, length, spread):
    """Speed lines above and below an arm."""
    return line(f"M{right} {-spread}h{-length}M{right - 5} {spread}h{-length * 0.7}", "#fff", 2.6)


def boxer(frame):
    """At rest the glove lies over the sensor in the picture's middle; the crate is what stands on the ground."""
    cuff, stretch = ((55, 1), (72, 1.08), (86, 0.97))[frame]
    boards = line("M2-8h30M2 8h30", PALE_WOOD.shade, 1.6) + at(16, 0, inked(star(9), GOLD.base, 1.6), turn=45)
    crate = cel(box(3, -23, 28, 46, 5), PALE_WOOD, boards)
    collar = cel(box(27, -27, 9, 54, 3), DARK_IRON, depth=2.5) + rivets((31.5, -20), (31.5, 20), size=1.8)
    fist = at(cuff, 0, glove(), scale=stretch, y_scale=1.04 / stretch)
    rush = whoosh(cuff + 2, cuff - 46, 25) if frame else ""
    return at(0, 46, rush + spring(35, cuff + 1, 3) + crate + collar + fist)


def lazy_tongs(length, links=4):
    pitch = length / links
    half = min(21, (44**2 - pitch**2) ** 0.5 / 2)
    bars, pins = "", ""
    for side, colour in ((1, GOLD.shade), (-1, GOLD.base)):
        joints = [(pitch * i, side * half * (-1) ** i) for i in range(links)] + [(length - pitch / 2, 0)]
        bars += cord(polyline(joints), colour, 5.5, 2.2)
        pins += rivets(*joints)
    return bars + pins + rivets(*((pitch * (i + 0.5), 0) for i in range(links)))


def punch(frame):
    """The arm starts at the left edge, which lies behind the runner's middle."""
    length, size = ((72, 0.95), (150, 1.08), (122, 1.06), (92, 0.98))[frame]
    cuff = 8 + length * 7 / 8
    smack = ""
    if frame == 2:
        smack = at(175, -1, inked(star(37, 11, 0.7), "#ffe14d", 2) + fill(star(29, 11, 0.7), "#fff"), turn=90)
    rush = whoosh(cuff, length / 2, 27) if frame < 3 else ""
    return at(0, 41, smack + rush + at(8, 0, lazy_tongs(length)) + at(cuff, 1, glove(), scale=size))
