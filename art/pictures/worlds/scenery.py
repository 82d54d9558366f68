"""Shapes that the landscapes share. Plants stand on the origin and are about 100 tall."""

import math

from brushes import at, fill, line, within
from shapes import oval, polyline

CROWN = "M-30-30c-22-2-24-30-7-36-4-22 20-34 33-25 14-17 44-5 40 18 20 6 18 40-6 42-8 10-22 8-29 3-10 7-25 6-31-2z"


def repeated(period, *parts):
    """The parts with a copy on either side, so that a picture cut from them joins itself."""
    return "".join(at(shift, 0, *parts) for shift in (-period, 0, period))


def swell(period, y, height, crests, phase=0):
    """The rolling line of a hill or a stratum over three periods, as a function of x and as path data."""
    def level(x):
        angle = 2 * math.pi * x / period
        return y - height * (math.sin(crests * angle + phase) + 0.4 * math.sin((crests + 1) * angle + 2 * phase))

    xs = (period * i / 120 for i in range(-120, 241))
    return level, polyline((x, level(x)) for x in xs)


def land(period, y, height, crests, phase=0, bottom=440):
    """The outline of everything below a rolling line."""
    return swell(period, y, height, crests, phase)[1] + f"V{bottom}H{-period}z"


def scatter(shape, *places):
    """The shape at each (x, y, scale); a negative scale mirrors it."""
    return "".join(at(x, y, shape, scale=abs(scale), flip=scale < 0) for x, y, scale in places)


def two_tone(outline, lit, shaded, shadow, *details):
    return fill(outline, lit) + within(outline, *details, fill(shadow, shaded))


def pine(lit, shaded):
    outline = ("M1-100Q9-80 20-68l-9 1Q18-50 29-41l-11 1Q26-22 37-12 20-6 4-8V8h-8V-8Q-20-6-36-13-24-24-17-40l-11-2"
               "Q-16-52-10-67l-9-2Q-7-80 1-100z")
    return two_tone(outline, lit, shaded, "M1-100L6-68l-8 3 11 3 1 22-14 3 16 3L6-10H-6V9h50V-100z")


def oak(lit, shaded, bark):
    shadow = "M-50-44q16 8 26-2 14 10 26-2 20 2 22-16 14-8 8-30h30v80H-50z"
    return fill("M-8 8Q-2-16-6-36H7Q3-16 10 8z", bark) + two_tone(CROWN, lit, shaded, shadow)


def cactus(lit, shaded):
    limbs = "M0 4V-88M0-36q-26 2-26-18v-12M0-50q24 2 24-16v-10"
    return line(limbs, shaded, 16) + at(-2.5, -1, line(limbs, lit, 9))


def dead_tree(colour):
    trunk = "M-22 8Q-6-6-7-30T-4-66L5-64Q2-44 8-26T24 8z"
    boughs = line("M0-62q-2-16 10-24t12-16M-2-44q-20-4-24-20t-16-18M4-50q18 0 26-12t18-8", colour, 5.5)
    twigs = line("M8-84q-12-4-12-16M-26-64q4-10 0-20M30-62q-2-12 4-20", colour, 3)
    moss = "".join(fill(f"M{x - 4} {y}q1 {drop * 0.7} 4 {drop}q3 {-drop * 0.3} 4 {-drop}z", colour, 0.7)
                   for x, y, drop in ((-37, -78, 30), (-20, -52, 22), (42, -70, 34), (26, -56, 20), (16, -90, 16)))
    return fill(trunk, colour) + boughs + twigs + moss


def reeds(stalk, head):
    return (
        line("M0 4Q-2-40 4-96M8 4Q12-30 24-70M-6 4Q-10-30-26-56M14 4Q22-16 38-30", stalk, 6)
        + line("M1-62l2-22M17-48l6-18", head, 13)
    )


def cloud(lit="#fff", shaded="#d5e6ff"):
    """200 by 120."""
    outline = ("M30 100C2 102-2 68 24 64 20 42 44 30 60 41 64 6 116 0 128 34c18-14 44-2 42 22 32-2 36 42 4 44"
               "-10 10-30 10-42 4-16 10-42 10-56 1-14 7-36 5-46-5z")
    shadow = "M0 80q24 16 46 2 20 16 44 2 26 14 46-6 24 10 36-12l28-6v60H0z"
    return two_tone(outline, lit, shaded, shadow) + line("M60 41q8 6 9 15M128 34q-6 6-6 14", shaded, 3)


def streak_cloud():
    """200 by 120."""
    outline = ("M20 74c-20 0-20-20 0-20h22c0-26 38-34 52-14 16-12 40-4 42 14h40c22 0 22 22 0 22h-26"
               "c-8 0-8 8 0 8 16 0 16 16 0 16"
               "H62c-16 0-16-16 0-16 8 0 8-10 0-10z")
    return two_tone(outline, "#fff", "#ffe9d0", "M0 66q100 8 200 0v60H0z")


def peak(lit, shaded, snow):
    """A snowy mountain 300 tall and 460 wide, standing on the origin."""
    outline = ("M-230 0C-170-50-140-110-104-158q10-10 20-6C-60-210-40-256-14-292q14-16 28 0"
               "C40-250 56-214 84-186q14-4 22 8C140-110 170-50 230 0z")
    cap = fill("M-70-200q14 10 26-14 6 32 24 8 12 30 30 0 18 26 28-4 18 20 36 6L20-310h-40z", snow)
    gullies = line("M-84-164q6 30-14 62M-40-150q-4 30-24 52M-130-70l-16 26", shaded, 5, 0.35)
    shadow = fill("M2-304C20-260-6-232 14-196S0-130 30-96 20-30 50 0h190V-304z", shaded, 0.6)
    return fill(outline, lit) + within(outline, cap, gullies, shadow)


def pebble(lit, shaded, edge):
    """Centred on the origin and about 24 wide."""
    outline = "M-12 2q0-8 8-10t13 2 2 10-12 4-11-6z"
    return two_tone(outline, lit, shaded, "M-14 2q16 5 24-8l6 16h-30z") + line(outline, edge, 2)


def specks(colour, *places):
    return fill("".join(oval(x, y, r, r * 0.75) for x, y, r in places), colour)
