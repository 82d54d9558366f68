"""The small signs of play: what is counted, the panel that counts it, and the markers."""

from brushes import at, backlit, fill, inked, line, mirrored, recoloured, shine
from kit import INK
from shapes import oval, polar, star
from solids import form
from tones import CANVAS, GOLD, PURPLE, RED, Tones

COCOA = Tones("#d99552", "#b06a35", "#7f4428")


def eye(x, y, size, look=(0.25, 0.1), edge=1.5):
    px, py = x + look[0] * size, y + look[1] * size
    return (
        inked(oval(x, y, size, size * 1.15), "#fff", edge)
        + fill(oval(px, py, size * 0.52), INK)
        + fill(oval(px - size * 0.18, py - size * 0.2, size * 0.18), "#fff")
    )


def dropping(tones=COCOA, face=True):
    """35 by 50. Courses darken it to a silhouette at night, so its eyes and highlights are white and backlit."""
    coils = (
        "M9 30C1 31 0 44 8 45.5q10 2 19 0C35 44 34 31 26 30z",
        "M11 19C4 20 4 31 11 32q8 1 14-1c6-2 5-12-2-13z",
        "M11 20c-3-7 3-9 6-11 2-2 1-4 0-6 8 1 12 9 8 15-3 3-10 4-14 2z",
    )
    body = "".join(form(coil, tones, depth=2.5, edge=2.4) for coil in coils)
    body += shine("M13.5 15.5q1-2 4-3.5M5.5 38q0-3 2-4M29 34q1.5 2 .5 5", 1.8, 1)
    if face:
        body += eye(12.5, 28, 3.6, (0.35, -0.1)) + eye(22, 26.5, 5, (0.3, -0.15))
        body += inked("M19 39q0 5 3.5 4.5T25 37z", "#ff8d9a", 1.4)
        body += line("M11 37q8 4 16-1.5", INK, 1.8)
    return backlit(body, through=0.45)


def heart(tones=RED):
    """Centred on the origin."""
    outline = "M0-10C5-23 23-20 22-4 21 7 9 14 0 21-9 14-22 7-22-5-22-20-5-22 0-10z"
    return form(outline, tones, shine("M-16-6q0-7 7-7"), depth=4)


def monster_head(tones=PURPLE):
    """Centred on the origin."""
    horn = form("M-16-8q-8-6-5-15 4 6 12 7z", CANVAS, depth=2, edge=2.4)
    head = "M-20 4C-21-10-12-18 0-18S21-10 20 4c3 2 2 6 0 7C17 23-17 23-20 11c-2-1-3-5 0-7z"
    return (
        horn + mirrored(horn) + form(head, tones, depth=4)
        + eye(-7, -2, 6) + eye(8, -2, 5.2, (-0.2, 0.1)) + line("M-14-11l11 4M14-10l-10 3")
        + inked("M-11 8q11 3 22 0-3 8-11 8t-11-8z", "#8c2747", 2) + fill("M-8 9l3 5 2-4zM8 9l-3 5-2-4z", "#fff")
    )


def panel():
    """530 by 75, its top 12 off the screen; the counters are written at x 145, 335 and 485.

    The game lets half of the sky through it, which greys any middle tone and any dark glass: so it is a light plate
    whose icons are drawn as everywhere else, inked and in their own colours, with a thick ink rim that holds them.
    Their white is backlit, which is all that still shines through half the sky and the night's tint.
    """
    plate = "M3 3H527V50q0 22-24 22H27Q3 72 3 50z"
    glass = inked(plate, "#fffaea", 3) + line("M7 3V50q0 18 20 18H503q20 0 20-18V3", "#ffe2ae", 3)
    partitions = line("M204 24V54M380 24V54", INK, 2.4, 0.5)
    icons = (
        at(54, 14, dropping())
        + at(262, 39, heart(), shine("M-16-6q0-7 7-7", 3, 1), scale=0.95)
        + at(423, 41, monster_head())
    )
    ink = recoloured("0 0 0 0 .17  0 0 0 0 .11  0 0 0 0 .23  0 0 0 1 0", icons)
    rims = "".join(at(*polar(angle, 2), ink) for angle in range(0, 360, 30))
    return glass + partitions + backlit(rims, icons, through=0.7)


def arrow():
    """50 by 50."""
    return form("M4 18q11 1 21-1V6q13 8 22 19-9 11-22 19V33q-10-2-21-1 2-7 0-14z", RED, shine("M9 22h19v-8", 2),
                depth=3)


def gold_star():
    """50 by 50."""
    facets = fill("M0 0V-27L7-9zM0 0L25-8 11 4zM0 0L15 21 0 13zM0 0L-15 21-13 4z", GOLD.shade, 0.4)
    return at(25, 27, form(star(22), GOLD, facets, shine("M-2-13l-3 7-8 1", 2), depth=2))
