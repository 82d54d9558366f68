"""What points and counts: the tutorial's arrow, the zoom gestures and the reward digits."""

import kit
from brushes import at, backlit, cord, fill, line, shine, swollen
from kit import INK
from shapes import box, oval
from solids import glossy

from .paint import BLUE, GOLD, ORANGE, RED, SKIN, WHITE

DIGITS = [
    "M0-18C15-18 15 18 0 18S-15-18 0-18Z",
    "M-8-10L3-18V18",
    "M-10-11C-6-23 13-19 10-6C8 2-5 8-10 18H11",
    "M-9-15C4-24 19-6-1-2C20-1 11 26-10 15",
    "M6 18V-18H3L-13 8H13",
    "M10-18H-7L-9-2C18-10 17 26-10 16",
    "M7-18C-14-18-17 18 0 18C15 18 15-3 1-3Q-7-3-11 4",
    "M-11-18H11Q1-2-3 18",
    "M0-2C-15-5-12-19 0-19S15-5 0-2C-17 1-14 19 0 19S17 1 0-2Z",
    "M-7 18C14 18 17-18 0-18C-15-18-15 3-1 3Q7 3 11-4",
]


def _digit(course):
    """The course's counter: at night the tint darkens it, so its highlight is white and backlit."""
    return backlit(at(25, 29, (
        at(0.5, 2, line(course, INK, 16)) + cord(course, ORANGE.bottom, 10)
        + at(-0.7, -1.1, line(course, GOLD.top, 7.4)) + at(-1.6, -2.2, line(course, "#fff", 2.4))
    )), through=0.45)


def _arrow(shift, stretch):
    outline = "M-38-8Q-16-6 6-9L4-17Q4-22 9-20Q26-12 37-3Q40 0 37 3Q26 12 9 20Q4 22 4 17L6 9Q-16 6-38 8Q-32 0-38-8Z"
    drawing = swollen(outline, "#fff", 4) + glossy(outline, RED, depth=3.5, edge=2.5)
    drawing += shine("M11-14L24-7", 2.2, 0.8)
    return at(50 + shift, 25, drawing, scale=stretch, y_scale=0.92 / stretch)


def _two_way_arrow(reach):
    heads = f"M0 {-reach}l12 16h-24ZM0 {reach}l12-16h-24Z"
    shaft = f"M0 {14 - reach}V{reach - 14}"
    return swollen(heads, INK, 4) + cord(shaft, ORANGE.top, 8) + swollen(heads, ORANGE.top, 1)


def _touch(x, y):
    return fill(oval(x, y, 26), BLUE.top, 0.35) + line(oval(x, y, 26), BLUE.bottom, 3)


def _pinch():
    hand = (
        "M112 196C92 190 76 176 58 166C46 160 34 156 32 146C31 134 46 130 60 135C76 140 88 150 100 144"
        "C114 136 112 112 104 96C96 80 82 62 76 48C70 32 90 24 100 38C110 52 120 70 130 84"
        "C130 68 152 64 157 84C162 72 180 76 181 96C190 88 202 98 200 116C199 146 194 166 180 184Z"
    )
    creases = line("M130 84Q137 95 139 106M157 84Q161 96 161 107M181 96Q183 105 181 114", width=2.6)
    nail = fill(box(-6, -8, 12, 15, 5), SKIN.light)
    nails = at(87, 44, nail, turn=-30) + at(46, 145, nail, turn=-72)
    touches = _touch(85, 40) + _touch(42, 144)
    button = glossy(oval(26, 0, 4), WHITE, depth=1, edge=2)
    cuff = at(150, 200, glossy(box(-44, -14, 88, 28, 9), BLUE), button, turn=-10)
    return touches + at(58, 90, _two_way_arrow(27), turn=22) + glossy(hand, SKIN, nails, depth=7) + creases + cuff


def _mouse():
    shell = "M0-72C36-72 48-50 49-10C52 40 38 74 0 74S-52 40-49-10C-48-50-36-72 0-72Z"
    seams = line("M0-72V-6M-50-12Q0 2 50-12", width=2.6) + line("M-36-30Q-34-56-16-62", "#fff", 5)
    wheel = glossy(box(-9, -56, 18, 38, 9), ORANGE, line("M-9-46H9M-9-37H9M-9-28H9", ORANGE.shade, 2), depth=3)
    return (
        cord("M0-72C0-96 26-84 34-104", WHITE.shade, 3) + glossy(shell, WHITE, seams, depth=8)
        + _touch(0, -37) + wheel + at(72, -34, _two_way_arrow(36))
    )


def render():
    kit.strip("numbers_strip10.png", 50, 60, [_digit(course) for course in DIGITS])
    poses = ((-6, 0.94), (0, 1.04), (6, 0.96), (0, 1))
    kit.strip("arrowHelp_strip4.png", 100, 50, [_arrow(*pose) for pose in poses])
    kit.picture("hands.png", 400, 235, _pinch() + at(302, 132, _mouse()))
