"""The player's camp, its flag, and the nap that a pause allows."""

import math

from brushes import at, backlit, cord, fill, glow, inked, line, shine, within
from kit import INK
from shapes import oval
from solids import flat, form
from tones import CANVAS, DARK_WOOD, GOLD, LEAF, PURPLE, RED, SNOW, STONE, TEAL, WOOD, Tones

from .tokens import heart
from .weapons import watermelon

DOORWAY = "#40234a"


def big_tent():
    """Its door is where monsters count as arrived, and its peak carries the flag."""
    wall = "M160 84Q158 134 145 176H290Q277 134 275 84z"
    stripes = fill("M173 84l-8 94h19l5-94zM246 84l5 94h19l-8-94z", RED.base) + fill("M140 84h160v22H140z", INK, 0.2)
    stripes += fill("M264 84q2 56 12 94h20V84z", INK, 0.14)
    opening = "M217 98Q208 146 190 176h55Q226 146 217 98z"
    door = within(opening, fill(opening, DOORWAY), glow(217, 172, 34, "#ffb43c")) + line(opening)
    flap = form("M0 98Q-7 140-24 154l-3 22h-9l4-23Q-19 130 0 98z", GOLD, depth=2, edge=2.5)
    flap += cord("M-33 152l9 3", RED.base, 2, 1.5)
    roof = ("M217 16C206 48 180 70 148 82"
            "c-2 16 20 19 26 7 4 14 26 14 29 2 4 13 25 13 29 0 3 12 25 12 29-2 6 12 28 9 26-7C255 70 228 48 217 16z")
    gores = fill("M217 16Q200 62 174 88v20h29V91Q213 56 217 16zM217 16q18 46 44 72v20h-29V91Q222 56 217 16z",
                 CANVAS.base)
    gores += fill("M217 16q12 50 46 92h30V60z", INK, 0.16) + shine("M200 50q-13 17-33 27", 3, 0.55)
    crest = inked(oval(217.5, 70, 13), "#fff", 2.4) + at(217.5, 70.5, heart(), scale=0.38)
    windows = "".join(flat(oval(x, 122, 8, 9), "#fff", line(f"M{x} 110v24M{x - 9} 122h18", INK, 1.6), edge=2.4)
                      for x in (179, 255))
    return (
        line("M283 88l12 84", INK, 1.8) + cord("M296 167l-3 9", WOOD.base, 2.5, 1.6)
        + form(wall, CANVAS, stripes, windows) + door + at(217, 0, flap) + at(217, 0, flap, flip=True)
        + cord("M217 6v14", WOOD.light, 3.5, 2.2) + form(roof, RED, gores, depth=3)
        + form(oval(217, 18, 7, 5), GOLD, depth=2, edge=2.4) + crest
    )


def small_tent():
    patch = at(96, 122, inked("M0 0h15v14H0z", GOLD.base, 1.6), line("M-2 4h4M-2 10h4M13 4h4M13 10h4", INK, 1.3),
               turn=-18)
    side = form("M48 92q26 7 52 2 12 48 40 82H70z", TEAL, patch, line("M76 100q8 42 28 74", TEAL.shade, 2), depth=7)
    front = form("M48 92Q34 140 7 176H90Q62 140 48 92z", Tones("#c2fbe6", "#7fe0cc", "#45b8b0"), depth=4)
    door = inked("M48 116q-5 36-19 60h38q-14-24-19-60z", DOORWAY, 2.5)
    peeping = "".join(fill(oval(x, 158, 3.8, 4.8), "#fff") + fill(oval(x - 1.2, 158.5, 1.9), INK) for x in (44, 52.5))
    return cord("M48 94V78M100 96V84", WOOD.base, 3, 2) + side + front + door + peeping


def bunting():
    pennant = "M-6 0L0 14 6 0z"
    flags = ((66, 82, 8, GOLD), (86, 83, -2, RED), (106, 80, -12, PURPLE), (126, 75, -18, LEAF), (146, 67, -25, GOLD),
             (165, 57, -31, TEAL))
    return line("M48 79Q124 96 215 22", INK, 1.8) + "".join(
        at(x, y, inked(pennant, tones.base, 1.8), turn=turn) for x, y, turn, tones in flags
    )


def campfire():
    """Stands on the origin."""
    flame = "M-14-10C-24-24-12-32-12-42q5 3 6 8C-6-46 0-52 5-58c-1 12 8 17 9 27q3-2 4-7C26-26 22-14 13-9z"
    core = fill("M-8-9C-14-20-4-24 0-37c4 10 15 16 8 28z", "#fff3a0")
    core += fill("M-4-10C-8-17-2-20 0-27c2 6 8 10 4 17z", "#fff")
    logs = cord("M-21-5l40-9", DARK_WOOD.base, 6) + cord("M-19-14l40 9", DARK_WOOD.light, 6)
    stones = "".join(
        form(oval(x, -4, r, 4.5), STONE, depth=2, edge=2.2) for x, r in ((-23, 7), (23, 7), (-8, 8), (8, 7))
    )
    return form(flame, Tones("#ffe14d", "#ffa826", "#ff701f"), core, depth=3, edge=2.5) + logs + stones


def camp():
    """300 by 180, standing as low as the frame allows: some levels place it a little above the ground."""
    melons = "".join(at(x, y, watermelon(edge=11), scale=0.18) for x, y in ((246, 151), (266, 152), (256, 134)))
    return at(0, 1.5, backlit(small_tent(), bunting(), big_tent(), melons, at(132, 176, campfire())))


def flag(phase):
    """70 by 100: the pole stands at x 63 and the cloth flies left; the phase runs from 0 to 1."""
    def sway(x):
        return (62 - x) / 11 * math.sin(x / 10 + 2 * math.pi * phase)

    def hem(y, slope, xs):
        return "L".join(f"{x} {y + slope * (62 - x) + sway(x):.1f}" for x in xs)

    xs = range(62, 2, -2)
    cloth = f"M{hem(17, 0.06, xs)}L15 {38 + sway(15):.1f}L{hem(59, -0.06, xs[::-1])}z"
    folds = "".join(
        fill(f"M{x} 0h2.2v80H{x}z", GOLD.shade, 0.5 * max(0, math.cos(x / 10 + 2 * math.pi * phase))) for x in xs
    )
    return (
        form(cloth, GOLD, folds, depth=2, edge=2.6) + at(40, 38 + sway(40), heart(), scale=0.55, turn=2 * sway(30))
        + cord("M63 12V95", WOOD.light, 3.5, 2.2) + form(oval(63, 9, 4.6), RED, depth=2, edge=2.2)
    )


def napping_melon():
    """140 by 180."""
    pillow = form("M5 136q10 0 18 4 47-10 94 0 8-4 18-4-5 8-2 17t1 21q-8-1-16-3-48 9-96 0-8 2-16 3-2-12 1-21t-2-17z",
                  SNOW, line("M14 150l6 4M126 168l-6-4", SNOW.shade, 2), depth=6)
    face = (
        fill(oval(68, 127, 33, 22), LEAF.light, 0.9) + line("M44 118q8 8 16 1M74 118q8 7 16-2", INK, 3.2)
        + fill(oval(42, 131, 7, 4) + oval(94, 129, 7, 4), "#ff8d8d", 0.8) + inked(oval(68, 136, 6, 7), "#8c2747", 2.5)
    )
    cap = "M28 96C26 62 52 46 76 52c24 5 42 26 46 56-8-6-12-14-18-18z"
    bands = within(cap, shine("M24 80q34-22 76-4M44 56q30-6 68 18M104 94l16-8", 6, 0.8))
    brim = form("M22 98q42-26 86-10 6 8 0 14-42-12-82 10-8-5-4-14z", SNOW, depth=3)
    snores = "".join(at(x, y, cord("M-6-6H6L-6 6H6", "#6fa0ff", 3.2, 2.2), scale=scale, turn=10)
                     for x, y, scale in ((66, 36, 0.7), (89, 28, 1), (119, 20, 1.35)))
    return (
        pillow + at(14, 58, watermelon(), scale=0.73) + face + form(cap, PURPLE, bands) + brim
        + form(oval(123, 112, 9), GOLD, depth=3) + snores
    )
