"""What the player throws, and the buttons that sell it."""

import math

from brushes import (
    at, backlit, cord, fading, fill, glow, inked, line, ramp, recoloured, shine, swollen, twinkle, within, words,
)
from kit import INK
from shapes import box, oval, polygon, star
from solids import form
from tones import DARK_WOOD, GOLD, IRON, LEAF, RED, SNOW, TEAL, Tones

from .tokens import dropping, eye, monster_head

MELON = "M6 80C4 40 36 13 76 13s69 27 68 65-30 66-70 66S8 118 6 80z"
ANVIL = (
    "M-74-38q22-2 40-3v-8H68v22C46-24 28-18 27 2c0 14 10 22 26 26v21H22q-12-11-26 0H-38V28"
    "C-22 24-13 14-13 2c0-10-8-15-21-16-18-2-32-10-40-24z"
)


def melon_stripe(bulge):
    """A ragged stripe from pole to pole, bowed sideways by the given amount."""
    left, right = [], []
    for i in range(15):
        girth = math.sin(math.pi * i / 14)
        x, y = 75 + bulge * girth + 2.2 * (-1) ** i * girth, 78 - 67 * math.cos(math.pi * i / 14)
        half = 1 + (8 - abs(bulge) / 16) * girth
        left.append((x - half, y))
        right.append((x + half, y))
    return swollen(polygon(left + right[::-1]), "#1f7a3c", 1)


def watermelon(edge=4):
    """150 by 150."""
    stripes = at(22, -16, *map(melon_stripe, (-62, -35, 0, 35, 62)), turn=14.5)
    shade = fill("M0 100C40 150 140 130 132 30l30 20v110H0z", "#0d4a3c", 0.35)
    gloss = glow(48, 46, 48, "#f4ffb8", 0.55) + shine("M22 64q5-22 26-33", 7, 0.8) + shine("M20 77v1", 6, 0.8)
    stalk = cord("M91 18q0-11 9-11 8 1 5 7", "#8fb83c", 3.5, edge * 0.65)
    return form(MELON, LEAF, stripes, shade, gloss, depth=3, edge=edge) + stalk


def anvil(yaw=0.45):
    """Centred on the origin and turned about its upright axis; its depth is a stack of profiles."""
    def profile(depth, fragment):
        return at(22 * depth * math.sin(yaw), -11 * depth, fragment, scale=math.cos(yaw * 0.8), y_scale=1)

    stack = [i / 12 - 0.4 for i in range(12, -1, -1)]
    side = fill(ANVIL, "#454a70") + line("M-70-38l36-2M-32-48H66M-36 28l8-2M44 26l7 2", "#dfe8fa", 2.5)
    marks = (
        line("M-34-41v26M-34-27H68M-38 30H53", IRON.shade, 2) + shine("M-26-42H30M40-42h8M-31 36h14")
        + at(6, -4, fill(star(10, 5, 0.45), IRON.shade)) + line("M54-48l-3 7 4 4", INK, 2)
    )
    return (
        "".join(profile(depth, line(ANVIL, INK, 7)) for depth in stack)
        + "".join(profile(depth, side) for depth in stack)
        + profile(stack[-1], form(ANVIL, IRON, marks, depth=5, edge=2.5))
    )


def thrown_anvil(phase):
    """200 by 175: the anvil lurching inside its own slipstream; the phase runs from 0 to 1."""
    angle = 2 * math.pi * phase
    gust = shine("M-62-52A81 81 0 0 1 14-80", 4, 0.75) + shine("M-40-60A72 72 0 0 1-4-72", 2.5, 0.5)
    gusts = at(0, 0, gust, at(0, 0, gust, turn=180), turn=180 * phase)
    return at(100, 87.5, gusts, at(0, 0, anvil(0.8 * math.sin(angle)), turn=12 * math.cos(angle)))


def snowman():
    """110 by 140; he stands on y 120."""
    arms = cord("M32 80L14 66l-7 1m7-1l-1-9M78 80l18-12 7 2m-7-2l2-9", DARK_WOOD.base, 2.5, 2)
    coals = "".join(fill(oval(x, y, 3), INK) for x, y in ((60, 91), (61, 102), (59, 112)))
    body = form("M38 70C18 82 17 108 28 118c8 7 46 7 55 0 11-11 8-37-11-48z", SNOW, coals, depth=7)
    head = form("M30 52C29 36 40 27 55 27s27 9 26 25-12 22-26 22-24-7-25-22z", SNOW, depth=5)
    scarf = form("M36 72l-6 24 13 3 5-24z", RED, line("M30 88l16 4", "#fff", 3), depth=2, edge=2.5)
    scarf += form("M32 65q23 11 46 0 5 4 2 10-25 11-50 0-2-6 2-10z", RED, depth=3, edge=2.5)
    face = eye(49, 46, 5.5) + eye(64, 45, 5) + line("M43 38l11 3M70 37l-10 3", INK, 2.6)
    face += inked("M42 57q9 6 19 4-4 6-10 5t-9-9z", "#8c2747", 2)
    face += form("M58 50q14-1 30 4-15 5-29 4-4-4-1-8z", Tones("#ffb04a", "#ff8a24", "#d95f1a"), depth=2, edge=2.2)
    pail = form("M-21 0l5-22q16-5 32 0l5 22q-21 5-42 0z", TEAL, line("M-20-6q20 5 40 0", TEAL.shade, 2),
                shine("M-11-18l-2 8"), depth=3)
    return arms + body + head + scarf + face + at(50, 30, pail, turn=-12)


def present():
    """150 by 150; the box fills the middle 105, and its fuse is lit. Its dots, rims and spark are white and backlit, so
    that it still reads under the night's tint."""
    dots = "".join(
        fill(oval(x, y, 5), "#fff") for x, y in ((40, 78), (53, 98), (37, 114), (99, 82), (111, 104), (97, 117))
    )
    carton = form("M27 58h96q2 35-2 70H29q-4-35-2-70z", RED, dots, ramp(box(64, 56, 22, 74), *GOLD),
                  line("M64 56v74M86 56v74", INK, 2.5), fill(box(20, 56, 110, 13), INK, 0.25), depth=8, edge=4)
    ribbon = inked(box(62, 36, 26, 30), GOLD.base, 2.5)
    lid = form(box(19, 39, 112, 24, 5), RED, ribbon, shine("M27 46h24M95 46h20", 4, 1), edge=4)
    rims = shine("M31 72q-2 25 0 50", 3.5, 1)
    loop = form("M-4 0C-14-26-44-32-42-12-41 0-20 3-4 0z", GOLD, fill("M-8-2q-12-13-22-10 2 9 22 10z", "#c46a16"),
                edge=3.5)
    fuse = cord("M76 32q-3-16 12-18", "#f3e2c0", 3)
    spark = at(94, 14, inked(star(11, 7, 0.46), "#ff7a24", 1.5), fill(star(6.5, 7, 0.46), "#fff"))
    bow = at(75, 39, loop, at(0, 1, loop, flip=True, scale=0.9), form(box(-9, -11, 18, 14, 5), GOLD, depth=3, edge=3.5))
    return backlit(carton, rims, lid, fuse, bow, spark)


def bubble():
    """200 by 200, pale for tinting."""
    film = (
        '<radialGradient id="film" cx=".47" cy=".46" r=".54"><stop offset=".55" stop-color="#fff" stop-opacity=".12"/>'
        '<stop offset=".86" stop-color="#eaf6ff" stop-opacity=".4"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity=".9"/>'
        "</radialGradient>"
    )
    return (
        film + fill(oval(100, 100, 95), "url(#film)")
        + line(oval(100, 100, 96.5), "#5a6aa8", 3, 0.7) + shine(oval(100, 100, 94), 3, 0.95)
        + line("M178 122a81 81 0 0 1-50 54", "#ffc9f2", 7, 0.7) + line("M112 181a81 81 0 0 1-56-13", "#c2fff0", 5, 0.7)
        + fill("M28 78C33 52 54 30 80 25q8 6 2 14C64 45 50 60 44 79q-9 6-16-1z", "#fff", 0.9)
        + fill(oval(32, 98, 6), "#fff", 0.9) + twinkle(150, 140, 11)
    )


def soap_bubble(edge=5):
    """200 by 200: the bubble in blue, to stand on a light ground."""
    return ramp(oval(100, 100, 96), "#8fe0ff", "#5aa8f5", "#b58cf5") + bubble() + line(oval(100, 100, 97), INK, edge)


def bubble_help():
    """150 by 150: a monster carried off."""
    feet = "".join(form(oval(x, y, 7, 4.5), GOLD, depth=2, edge=2.2) for x, y in ((-11, 23), (12, 22)))
    captive = at(100, 100, feet, monster_head(), scale=2.3, turn=-16)
    return (
        at(12, 4, soap_bubble(), captive, bubble(), scale=0.65)
        + at(5, 114, soap_bubble(), scale=0.14) + at(122, 122, soap_bubble(), scale=0.1)
    )


def ice():
    """80 by 90, stretched over a frozen monster."""
    block = "M11 5L44 2.5 70 5l7 11-1 34 1.5 28-8 9.5H12L3 80l1-36-1-29z"
    facets = (
        fill("M0 0h80L66 15H14L0 14z", "#fff", 0.75) + fill("M80 10v80H0l14-13h52V15z", "#4aa8ec", 0.55)
        + fill("M14 50L46 15h11L14 62zM14 68l48-53h3L14 72z", "#fff", 0.55)
        + shine("M14 15h52v62H14zM14 15L6 9M66 15l7-6M66 77l7 6M14 77l-7 6", 1.3, 0.9)
        + shine("M66 52l-9 5-2 8-7 3m9-11l-6-3", 1.3, 0.9)
    )
    return within(block, ramp(block, "#dcf8ff", "#8fd8ff"), facets) + line(block, "#27508f", 2.2) + twinkle(18, 18, 8)


def price_button(icon, price, frost=0.34):
    """100 by 100: a round button with the icon, drawn about the origin, and a price tag.

    It lies over the play, so its face is glass that lets the play show through, its rim is slim and its tag small. A
    white line inside the rim keeps it apart from the tiles under the night's tint, and the glint is backlit, to shine
    before the sky. The tag and its ink end at y 90, which the screen's edge still shows when the button is chosen and
    grows.
    """
    centre, radius = (50, 45), 39
    face = oval(*centre, radius)
    glass = fill(face, "#fff", frost) + fading(face, "#fff", core=0.6, opacity=0.35)
    rim = (
        line(face, INK, 8) + line(face, GOLD.shade, 4.6) + line(face, GOLD.base, 2.6)
        + line(oval(*centre, radius - 3.4), "#fff", 1.8)
    )
    glint = shine("M21 30A35 35 0 0 1 44 11", 3, 1) + shine("M25 38A27 27 0 0 1 36 22", 4, 0.9)
    glint += fill(oval(40, 18.5, 2.2), "#fff")
    tag = inked(box(47, 70.5, 37, 18, 9), "#fff", 2.4) + at(66, 84.7, words(price, 16.5, INK, edge=0))
    return (
        glass + at(50, 39, icon, scale=0.88) + rim + backlit(glint)
        + tag + at(38, 64.5, dropping(face=False), scale=0.5)
    )


def greyed(icon, price):
    """The button of what the player cannot afford. The game also halves it, so its glass is frosted to keep it seen."""
    face = price_button(icon, price, frost=0.75)
    return recoloured(".26 .5 .09 0 0  .26 .5 .09 0 0  .26 .5 .09 0 .04  0 0 0 1 0", face)


def weapon_faces():
    icons = [
        (at(-32, -32, watermelon(edge=6), scale=0.43), 0),
        (at(-30, -29, soap_bubble(edge=9), scale=0.29) + at(14, -32, soap_bubble(edge=20), scale=0.09), 10),
        (at(-38, -39, snowman(), scale=0.68), 20),
        (at(-39, -38, present(), scale=0.52), 25),
        (at(0, 2, anvil(), scale=0.5), 30),
    ]
    return [price_button(*icon) for icon in icons] + [greyed(*icon) for icon in icons]
