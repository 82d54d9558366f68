"""What stands in a level: the hatch and its parachute, the sign, the grave and the bridge."""

from brushes import at, backlit, cord, fill, inked, line, ramp, rivets, shine, twinkle, within
from kit import INK
from shapes import box, oval
from solids import form
from tones import CANVAS, DARK_WOOD, GOLD, IRON, LEAF, PURPLE, RED, SLIME, STONE, TEAL, WOOD, Tones

from .tokens import eye

GRAIN = "#7d4a2e"
TIN = Tones("#eef2fa", "#ccd6ec", "#98a4c8")


def tuft(x, y, scale=1):
    return at(x, y, form("M-11 0l-4-12 8 5 2-12 6 10 7-9 1 11 7-4-4 11z", LEAF, depth=2, edge=2.2), scale=scale)


def hatch_lid(opening):
    """Hinged at the origin: a jaw with eyes, which wake as it opens."""
    fangs = "".join(inked(f"M{x} 2q2 13 8.5 18 6.5-6 7.5-18z", "#fff", 2.4) for x in (19, 47, 75))
    dome = form("M2-4C4-28 26-38 50-38S96-28 98-4z", PURPLE, shine("M14-16q6-11 18-14", 4, 0.6))
    eyes = eye(50, -22, 12, (0.3, 0.15), 2.4) + eye(76, -21, 10.5, (0.3, 0.15), 2.4)
    droop = 5 * (1 - opening)
    brows = cord(f"M38 {-39 + droop}l22 6M88 {-36 + droop}l-19 4", PURPLE.shade, 2.5, 1.8)
    band = form(box(-3, -8, 106, 12, 5), TIN, depth=3) + rivets((12, -2), (37, -2), (63, -2), (89, -2), size=2)
    return cord(oval(48, -43, 6), GOLD.base, 2.5, 2) + fangs + dome + eyes + brows + band


def hatch(opening):
    """160 by 190, standing on y 180 with its claws dug in; the opening runs from 0 to 1."""
    feet = "".join(
        at(80, 0, form("M-52 156c-14 4-23 16-23 28h36l6-21z", IRON, line("M-63 176v8M-52 176v8", INK, 2), depth=3),
           flip=flip)
        for flip in (False, True)
    )
    hoop = inked("M10 156q70 18 140 0v12q-70 18-140 0z", TIN.base, 2.5)
    hoop += rivets((38, 167), (66, 170), (94, 170), (122, 167), size=2.6)
    plates = line("M52 110q-10 26-6 52M110 110q10 26 6 52", PURPLE.shade, 2.5) + shine("M33 124q-5 10-5 22", 4, 0.55)
    porthole = form(oval(81, 140, 17), GOLD, depth=2, edge=2.5) + inked(oval(81, 140, 12), "#fff", 2.2)
    porthole += within(oval(81, 140, 11), inked("M68 143q6-6 13-1t13-2v14H68z", SLIME.base, 1.6))
    pot = form("M36 106C14 122 12 156 30 172q50 12 102 0c18-16 16-50-6-66z", PURPLE, plates, hoop, depth=9) + porthole
    rim = form(box(27, 102, 108, 13, 6), TIN, depth=3)
    drool = form("M104 103h24q4 8-1 12v9q-4 6-8 0v-6q-4 2-5 12-4 5-7-1 1-14-3-17z", SLIME, depth=2, edge=2.2)
    gullet = ""
    if opening:
        brew = form("M38 104q4-12 18-9 8-11 22-4 12-9 23 1 18-5 25 12z", SLIME, depth=-2, edge=2.4)
        fizz = "".join(form(oval(x, 100 - rise * opening, r), SLIME, depth=1.5, edge=1.8)
                       for x, rise, r in ((108, 30, 5), (126, 46, 3.5), (92, 24, 3)))
        gullet = brew + fizz
    lid = at(31, 99, hatch_lid(opening), turn=-50 * opening)
    return backlit(feet, gullet, pot, rim, drool, lid, form(oval(31, 102, 7), GOLD, depth=2, edge=2.5))


def parachute():
    """200 by 190; its lines meet at the ring on the hatch's lid."""
    lines = cord("M7 80L99 140M48 78l51 62M100 76l-1 64M152 78l-53 62M193 80L99 140", CANVAS.base, 1.2, 1)
    canopy = "M5 80C2 34 46 4 100 4s98 30 95 76q-20-14-43-1-26-17-52-2-26-15-52 2Q26 66 5 80z"
    gores = inked("M100 2Q52 24 48 82h52zM100 2q48 22 52 80h50V2z", "#d9ff8a", 2)
    gores += fill("M130 0q50 30 44 90h30V0z", INK, 0.16) + fill("M0 72q100-22 200 0v20H0z", INK, 0.14)
    patch = at(116, 38, inked(box(0, 0, 18, 16, 2), GOLD.base, 1.8), line("M-2 5h5M-2 11h5M15 5h5M15 11h5", INK, 1.3),
               turn=12)
    return (
        lines + form(canopy, PURPLE, gores, patch, shine("M20 50q10-20 32-30", 4), depth=3)
        + inked(oval(99, 141, 4), GOLD.base, 2)
    )


def sign():
    """200 by 180, standing on y 176: one board for each way."""
    def board(tones):
        outline = "M-62-20q50-3 104-1v-9L82 0 42 30v-9q-54 2-104-1l7-11-6-7 7-9z"
        paint = line("M-34 0H46M36-10L50 0 36 10", "#fffbea", 7)
        return form(outline, tones, line("M-52-12h26M-46 14h20M8 14h22", tones.shade, 2), paint, edge=3.5)

    post = form("M89 10q11-6 22 0-2 84 3 166H86q5-82 3-166z", DARK_WOOD,
                line("M96 128q3 20-1 40M105 140v18", "#5b3226", 2), edge=3.5)
    return (
        post + at(108, 44, board(RED), rivets((-8, -12), size=2.6), turn=-5)
        + at(92, 102, board(TEAL), rivets((-8, -12), size=2.6), turn=-4, flip=True)
        + form("M112 176q0-14 13-14t15 14z", STONE, depth=3) + tuft(82, 176, 1.3)
    )


def grave():
    """90 by 100, resting on y 95."""
    skull = (
        inked("M30 40c0-19 31-19 31 0q0 7-7 9v7H37v-7q-7-2-7-9z", CANVAS.light, 2.2)
        + fill("M34 36l10 3q0 7-5 6t-5-9zM57 36l-10 3q0 7 5 6t5-9z", INK) + line("M43 51v5M48 51v5", INK, 1.6)
        + fill(oval(39.5, 41, 1.6) + oval(51.5, 41, 1.6), SLIME.base)
    )
    marks = line("M31 66h28M36 73h18", STONE.shade, 3) + line("M60 8l-5 10 6 4-3 6", INK, 2)
    marks += shine("M21 34q1-14 13-19")
    moss = fill("M10 60q10-4 10 6 8 0 6 10 6 4 2 12H10z", LEAF.base)
    stone = form("M16 88L13 38C12 14 30 5 46 5s33 11 31 35l-3 48z", STONE, marks, moss, depth=6)
    mound = form("M4 95c0-12 12-14 20-12 10-6 30-6 42 0 10-2 20 2 20 12z", DARK_WOOD,
                 fill(oval(34, 88, 4, 2), WOOD.light), depth=3)
    return stone + skull + mound + tuft(72, 88, 0.75)


def bridge():
    """320 by 70; feet stand on y 7."""
    arch = "M8 66C70 22 250 22 312 66"
    struts = cord("M12 24v37M308 24v37M14 26l36 20 24-20M306 26l-36 20-24-20", DARK_WOOD.base, 6)
    beam = form(box(3, 18, 314, 13, 4), DARK_WOOD, depth=3)
    planks = "".join(
        form(box(2.5 + i * 31.5, 4 + (0, 1, 0.4)[i % 3], 31.5, 17, 4), WOOD,
             line(f"M{9 + i * 31.5} {14 + i % 2 * 2}h{10 + i % 3 * 3}", GRAIN, 1.3, 0.6),
             shine(f"M{8 + i * 31.5} 9h14", 2, 0.5), depth=3, edge=2.6)
        for i in range(10)
    )
    bow = at(0, -4, cord(arch, WOOD.base, 7), line(arch, WOOD.light, 2))
    lashings = "".join(cord(f"M{x - 4} 23v15M{x} 23v15M{x + 4} 23v15", CANVAS.base, 2, 1.4) for x in (108, 160, 212))
    return struts + bow + beam + planks + lashings + rivets((13, 58), (307, 58), (13, 26), (307, 26), size=2.6)


def bridge_piece():
    """60 by 42."""
    grain = line("M12 18l24-4M20 27l24-5", GRAIN, 1.5, 0.7)
    return (
        form("M4 14L48 4l-4 7 12 1-8 7 8 6-46 13 3-7-9-2 6-6z", WOOD, grain, depth=3, edge=2.6)
        + rivets((19, 22), size=2)
    )


def footbridge():
    """Centred on the origin, 130 wide: a bridge bold enough for an icon."""
    posts = cord("M-54 22V-26M54 22V-26", DARK_WOOD.light, 8, 3.5)
    rail = cord("M-54-22Q0-8 54-22M-27-16V4M0-15V0M27-16V4", CANVAS.base, 3, 2.5)
    joints = line("M-42 0l5 28M-21-4l3 26M0-6v26M21-4l-3 26M42 0l-5 28", INK, 2.5)
    return rail + posts + form("M-63 12Q0-14 63 12l-4 19Q0 8-59 31z", WOOD, joints, depth=4, edge=4)


def bridge_help():
    """150 by 150: a bridge across a gap."""
    window = oval(75, 75, 71)
    turf = form("M-6 84q26-6 52 0 4 12-5 12-6 7-12 0-8 7-15 0-10 6-20 0z", LEAF, depth=3)
    stones = fill(oval(24, 110, 5, 3) + oval(36, 122, 3, 2), WOOD.light)
    bank = form("M-6 90h49q4 14 0 22 8 10 5 20l8 20H-6z", DARK_WOOD, stones) + turf
    river = ramp("M30 124q11-7 22 0t23 0 23 0 22 0v30H30z", "#5cc4f8", "#2f84dc") + shine("M60 134h14m8 4h8", 2.5)
    view = within(window, ramp(window, "#8fd8ff", "#eafcff"), river, bank, at(150, 0, bank, flip=True))
    sparkles = twinkle(62, 26, 11) + twinkle(90, 28, 7)
    return view + line(window) + at(75, 62, footbridge(), scale=0.85) + sparkles
