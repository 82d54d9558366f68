"""The two boxing gloves: the boxer on its spring and the runner's punch on its lazy tongs."""

from cel import CREAM, GOLD, IRON, RED, STEEL, WOOD, fill, form, line, place, polygon, rivet, rod, slab, star

MITT = "M9-15C13-26 27-30 41-28C56-26 63-14 62 1C61 16 53 25 39 25C27 25 14 23 9 14z"
THUMB = "M16-14C16-27 27-34 37-31C47-28 47-17 39-13C34-10 28-10 24-10"


def glove():
    """A glove 62 long that points right from its cuff at the origin."""
    gloss = line("M51-17q6 6 6 14", "#fff", 3) + line("M44 3q5 8-1 16M16 8q5 3 10 2M15 1q4 1 7 0", RED[1], 2)
    mitt = form(MITT, RED, 6, gloss)
    thumb = form(THUMB, RED, 3.5, line("M23-22q4-5 10-5", "#fff", 2.4), 2.6)
    laces = line("M3-9l7 5-7 5 7 5-7 5", RED[1], 1.7)
    return mitt + thumb + form(slab(-1, -18, 15, 36, 5), CREAM, 3, laces)


def spring(left, right, coils=4):
    pitch = (right - left) / coils
    starts = [left + pitch * i for i in range(coils)]
    behind = "".join(f"M{x + pitch / 2} 13L{x + pitch} -13" for x in starts)
    fronts = (f"M{x} -13q{pitch / 2 + 3} 8 {pitch / 2} 26" for x in starts)
    return rod(behind, STEEL[1], 2.4, 1.6) + "".join(rod(front, "#eef3fb", 3.2, 1.7) for front in fronts)


def whoosh(right, length, spread):
    """Speed lines above and below an arm."""
    return line(f"M{right} {-spread}h{-length}M{right - 5} {spread}h{-length * 0.7}", "#fff", 2.6)


def boxer(frame):
    """At rest the glove lies over the sensor in the picture's middle; the crate is what stands on the ground."""
    cuff, stretch = ((55, 1), (72, 1.08), (86, 0.97))[frame]
    boards = line("M2-8h30M2 8h30", WOOD[1], 1.6) + place(fill(star(9), GOLD[0], 1.6), 16, 0, 45)
    crate = form(slab(3, -23, 28, 46, 5), WOOD, 4, boards)
    collar = form(slab(27, -27, 9, 54, 3), IRON, 2.5) + rivet(31.5, -20, 1.8) + rivet(31.5, 20, 1.8)
    fist = place(glove(), cuff, 0, 0, stretch, 1.04 / stretch)
    rush = whoosh(cuff + 2, cuff - 46, 25) if frame else ""
    return place(rush + spring(35, cuff + 1, 3) + crate + collar + fist, 0, 46)


def lazy_tongs(length, links=4):
    pitch = length / links
    half = min(21, (44**2 - pitch**2) ** 0.5 / 2)
    bars, pins = "", ""
    for side, colour in ((1, GOLD[1]), (-1, GOLD[0])):
        joints = [(pitch * i, side * half * (-1) ** i) for i in range(links)] + [(length - pitch / 2, 0)]
        bars += rod(polygon(joints).removesuffix("z"), colour, 5.5, 2.2)
        pins += "".join(rivet(*joint) for joint in joints)
    return bars + pins + "".join(rivet(pitch * (i + 0.5), 0) for i in range(links))


def punch(frame):
    """The arm starts at the left edge, which lies behind the runner's middle."""
    length, size = ((72, 0.95), (150, 1.08), (122, 1.06), (92, 0.98))[frame]
    cuff = 8 + length * 7 / 8
    smack = ""
    if frame == 2:
        smack = place(fill(star(37, 11, 0.7), "#ffe14d", 2) + fill(star(29, 11, 0.7), "#fff"), 175, -1, 90)
    rush = whoosh(cuff, length / 2, 27) if frame < 3 else ""
    return place(smack + rush + place(lazy_tongs(length), 8) + place(glove(), cuff, 1, 0, size), 0, 41)
