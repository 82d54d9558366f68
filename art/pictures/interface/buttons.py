"""The round buttons with their white glyphs, and the language flags."""

import kit
from brushes import at, backlit, cord, faded, fading, fill, line, mirrored, ramp, shine, sliver, swollen, within
from kit import INK
from shapes import box, oval, polar, rounded, soft_star
from solids import glossy

from .paint import BLUE, GREEN, ORANGE, PURPLE, RED


def disc(paint, face, edge=3):
    """A glossy button of 100 by 100 about the origin, with the face lying on it."""
    top, dish = oval(0, -2.5, 44, 43), oval(0, -2.5, 37.5, 36.5)
    side = oval(0, 2.5, 44, 43)
    gloss = fill("M-44-50H44V-16C20-4-20-14-44 6Z", "#fff", 0.2) + faded(0.7, fading(oval(4, 34, 32, 16), paint.top))
    return (
        swollen(side, INK, edge) + swollen(top, INK, edge)
        + fill(side, paint.shade) + fill(side, INK, 0.22)
        + glossy(top, paint._replace(top=paint.light, bottom=paint.top, shade=paint.bottom), depth=2, edge=0)
        + swollen(dish, paint.shade, 1) + ramp(dish, paint.top, paint.bottom) + within(dish, gloss)
        + shine("M-31-13A33 33 0 0 1-16-31M-9-34l2-.4", 3.4, 0.85)
        + at(0, -3, face)
    )


def glass(paint, face, edge=2.4):
    """A button of 100 by 100 about the origin that lies over the play: a slim rim round tinted glass, which lets
    what is behind it show through. Its white is backlit, so that the sign still shines under the night's tint."""
    rim = oval(0, 0, 44)
    pane = within(
        rim, fill(rim, paint.bottom, 0.4), fading(rim, paint.top, core=0.55, opacity=0.4),
        fill("M-44-44H44V-12C20 0-20-10-44 8Z", "#fff", 0.16),
    )
    ring = line(rim, INK, 5 + 2 * edge) + line(rim, paint.bottom, 5) + line(oval(0, -0.6, 43.2), paint.light, 2)
    return backlit(pane, ring, shine("M-33-15A36 36 0 0 1-17-33M-10-37l2-.4", 3.4, 1), face, through=0.3)


def glyph(outline="", strokes="", width=8, edge=2.6):
    """Filled outlines and thick strokes, merged into one white sign with an ink outline."""

    def layer(colour, grown):
        return swollen(outline, colour, grown) + line(strokes, colour, width + 2 * grown)

    return at(0.6, 2.4, layer(INK, edge)) + layer(INK, edge) + layer("#fff", 0)


def _cog():
    corners = [polar(tooth * 45 + angle - 90, radius) for tooth in range(8)
               for radius, angle in ((18, -15), (25.5, -10), (25.5, 10), (18, 15))]
    return rounded(corners[::-1], 0.25) + oval(0, 0, 9)


def _struck_out(sign):
    return sign + cord("M-22 22L22-22", RED.bottom, 6, edge=2.4)


SPEAKER = "M-22-9H-13L-2-19Q2-22 2-16V16Q2 22-2 19L-13 9H-22Q-25 9-25 6V-6Q-25-9-22-9Z"
PLAY = glyph(rounded([(-14, -25), (28, 0), (-14, 25)], 0.14))
PAUSE = glyph(box(-17, -19, 12, 38, 4) + box(5, -19, 12, 38, 4))
RESTART = glyph(rounded([(20, -27), (25, -1), (0, -6)], 0.12), "M17 10A18.5 18.5 0 1 1 11-14", 9)
HOME = glyph("M0-24L25-1H18V20H6V5H-6V20H-18V-1H-25Z")
SOUND = glyph(SPEAKER, "M10-7Q15 0 10 7M18-15Q29 0 18 15", 4, edge=2.3)
MUSIC = glyph("M-10-17L19-24V12C19 22 1 24 1 15C1 9 8 6 13 8V-11L-4-7V17C-4 27-23 28-23 19C-23 13-15 10-10 12Z")
CROSS = glyph(strokes="M-14-14L14 14M14-14L-14 14", width=11)
MENU = glyph("".join(box(x, y, 17, 17, 4) for x in (-20, 3) for y in (-20, 3)))
TICK = glyph(strokes="M-17 2L-5 15L18-14", width=11)
NEXT = glyph("M-20-9H-1V-19Q-1-25 4-21L24-3Q27 0 24 3L4 21Q-1 25-1 19V9H-20Q-24 9-24 5V-5Q-24-9-20-9Z")
TROPHY = glyph("M-15-21H15C16-4 11 4 4 7V14Q13 15 13 23H-13Q-13 15-4 14V7C-11 4-16-4-15-21Z",
               "M-15-15H-24Q-24-1-10 1M15-15H24Q24-1 10 1", 3.6) + at(0, -9, fill(soft_star(8), ORANGE.bottom))
BOOK = (
    glyph("M0-13Q-11-21-25-17V16Q-11 12 0 20Q11 12 25 16V-17Q11-21 0-13Z")
    + line("M0-13V19", width=2.4)
    + line("".join(f"M{side * 6} {y}q{side * 6}-4 {side * 13}-3" for side in (-1, 1) for y in (-6, 1, 8)),
           ORANGE.bottom, 2.4)
)
ABOUT = glyph(oval(0, -19, 6.5) + "M-8-7H6V15H9Q11 15 11 19T9 23H-9Q-11 23-11 19T-9 15H-6V1H-8Q-10 1-10-3T-8-7Z")
HEART = glyph("M0 22C-34 0-25-20-12-20Q-4-20 0-11Q4-20 12-20C25-20 34 0 0 22Z")
QUESTION = glyph(oval(0, 21, 5.5), "M-11-11C-10-25 13-24 12-10C11-2 0-3 0 6", 9)

BUTTONS = [
    (ORANGE, PAUSE), (ORANGE, RESTART), (ORANGE, HOME), (ORANGE, SOUND), (ORANGE, _struck_out(SOUND)),
    (ORANGE, MUSIC), (ORANGE, _struck_out(MUSIC)), (ORANGE, CROSS), (ORANGE, MENU), (GREEN, TICK),
    (RED, CROSS), (ORANGE, mirrored(NEXT)), (ORANGE, NEXT), (ORANGE, PLAY), (ORANGE, TROPHY),
    (ORANGE, BOOK), (ORANGE, glyph(_cog())), (ORANGE, ABOUT), (ORANGE, at(0, 1, glyph(soft_star(29)))), (ORANGE, HEART),
]


def _runner_controls():
    up = glyph("M0-26L14-8H5.5V20H-5.5V-8H-14Z", edge=2.2)
    gravity = at(-13, -1, up) + at(13, 1, glyph("M0 26L14 8H5.5V-20H-5.5V8H-14Z", edge=2.2))
    shield = (
        glyph("M0-26Q10-18 22-18C24 4 16 19 0 27C-16 19-24 4-22-18Q-10-18 0-26Z", edge=2.2)
        + glossy(oval(0, -1, 13), BLUE, depth=2.5, edge=1.6) + line("M-8-3A8 8 0 0 1-2-9", "#fff", 2.4)
    )
    glove = (
        glyph("M-14-11C-10-22 8-23 18-18C30-12 30 8 18 13Q12 15 8 14C5 23-10 22-14 11Z" + box(-26, -12, 10, 24, 3),
              edge=2.2)
        + line("M8 14Q10 4-2 4", width=2.2) + line("M10-14Q20-12 22-3", RED.light, 2.6)
    )
    jump = (
        glyph(strokes="M-11 11L11 15L-11 21L10 25", width=3.4, edge=2)
        + glyph("M-3-27Q0-30 3-27L20-9Q23-5 18-5H9V2Q9 5 6 5H-6Q-9 5-9 2V-5H-18Q-23-5-20-9Z", edge=2.2)
    )
    faces = ((PURPLE, gravity), (BLUE, shield), (RED, glove), (GREEN, jump))
    return [at(100, 100, glass(paint, face), scale=2) for paint, face in faces]


def _flag(design):
    cloth = "M7 10C30-1 58 18 93 7Q90 36 93 63C62 75 32 55 7 67Q10 38 7 10Z"
    folds = fill("M44 0H72L68 75H40Z", INK, 0.1) + fill("M16 0H30L26 75H12Z", "#fff", 0.16)
    return (
        at(0, 2, swollen(cloth, INK, 3)) + swollen(cloth, INK, 3) + within(cloth, design + folds)
        + faded(0.25, sliver(cloth, INK, -2, -3))
    )


def _flags():
    def wave(y):
        return f"M0 {y + 3}L7 {y}C30 {y - 11} 60 {y + 8} 93 {y - 3}h7"

    red, blue, whole = "#e8333f", "#2850c8", box(0, 0, 100, 75, 0)
    russian = fill(whole, "#fff") + fill(wave(29) + "V75H0Z", blue) + fill(wave(48) + "V75H0Z", red)
    saltire, cross = "M7 10Q30 17 50 37T93 63M7 67Q28 45 50 37T93 7", wave(38.5) + "M50 0V75"
    british = (
        fill(whole, blue) + line(saltire, "#fff", 11) + line(saltire, red, 4)
        + line(cross, "#fff", 19) + line(cross, red, 11)
    )
    return [_flag(russian), _flag(british)]


def render():
    # These also lie in the levels, whose night tint would dull them: their white is backlit, and most that of the
    # pause, cross and start buttons that stay in a level's view. A question's answers are shown at up to 1.8 times.
    in_view = {PAUSE, CROSS, PLAY}
    faces = [backlit(disc(paint, sign), through=0.45 if sign in in_view else 0.36) for paint, sign in BUTTONS]
    kit.strip("Buttons_strip20.png", 100, 100, [at(50, 50, face) for face in faces], density=3)
    kit.strip("btnRunner_strip4.png", 200, 200, _runner_controls())
    kit.strip("flags_strip2.png", 100, 75, _flags())
