"""World 3: mossy ruins and peat among dead trees."""

from brushes import at, fill, glow, inked, line, ramp
from kit import INK
from shapes import oval
from solids import form
from tones import Tones

from . import terrain
from .scenery import dead_tree, land, pebble, reeds, repeated, scatter, specks, swell, two_tone
from .terrain import MOUNTAIN_PERIOD

SKY = ("#54406e", "#b4c4a8")
MOUNTAIN_OPACITY = 0.72
SOIL = ("#6e5c52", "#5e4d4c", "#4e4048", "#403442")
MOSS = Tones("#d8ee6a", "#94b83a", "#5c8638")
STONE = pebble("#9aa69a", "#74827c", "#3a3442")
TOADSTOOL = line("M0 2q-2-6 0-12", "#e4f0d8", 4) + inked("M-9-9q1-10 9-10t9 10q-9 3-18 0z", "#6cf0d8", 1.8, "#28585c")


def cloud():
    wisp = ("M16 78c-18-4-12-26 8-24 0-24 34-32 48-14 10-26 56-24 62 4 22-10 40 4 36 20 26-4 32 20 12 26-22 6-36-4-54 4"
            "s-34 14-54 2-38-12-58-18z")
    return (
        two_tone(wisp, "#f0ffe8", "#c4dcc8", "M0 66q40 0 70 12t60-4 70 4v42H0z")
        + line("M72 40q10 16-4 22-10 2-10-6", "#c4dcc8", 3)
    )


def tiles():
    cobbles = "".join(
        form(outline, Tones("#a4b0a0", "#86968c", "#687874"), depth=4, edge=0) + line(outline, "#465054", 2.4)
        for outline in (
            "M-56-56H-4q6 20 0 38-26 8-52 2z", "M2-56h54v46q-28 4-50-6-6-20-4-40z",
            "M-56-10q18-4 32 0 6 16 0 28-16 4-32 0z",
            "M-17-11q22-5 42 4 6 14-1 26-20 6-40-1-5-14-1-29z", "M32-4h24v26H31q4-12 1-26z",
            "M-56 24q30-4 56 2v30h-56z",
            "M7 26q24-3 49 2v28H6z",
        )
    )
    wall = terrain.tile(("#566460", "#4c5858", "#3c4450"), cobbles,
                        specks(MOSS.shade, (-26, 20, 7), (-18, 23, 5), (30, -8, 5)))
    rune = "M2 4q-6 0-5-6t9-4 8 12-16 11-17-17 20-21"
    slab = terrain.tile(
        ("#96a498", "#74847e", "#3c4450"), at(0, 4, at(0, 2, line(rune, "#b8c4b0", 3.5)), line(rune, "#52605e", 3.5)),
        fill("M-54 18q12-6 16 4 12-2 14 10 14 0 14 22h-44z", MOSS.shade, 0.8),
        line("M54-22l-14 4-4 10-6 2", "#465054", 2),
        specks("#5c6a68", (30, 26, 3), (22, 32, 2), (-32, -20, 2.5)),
    )
    return wall, slab


def top_layer():
    fringe = "q-8-2-12 1-4 9-9 0-8-4-16-1-4 11-10 1-9-4-18-1-3 8-8 1-6-3-11 0-5 8-9 0-2-1-6-1"
    return terrain.top_layer(MOSS, fringe, at(80, 10.6, TOADSTOOL, scale=0.42),
                             specks(MOSS.shade, (34, 17, 1.6), (84, 18, 1.3)))


def ground():
    behind = scatter(reeds("#6c9440", "#6b4638"), (50, 32, 0.3), (72, 32, -0.22), (214, 32, -0.29))
    behind += glow(140, 20, 18, "#8cffe8", 0.5) + scatter(TOADSTOOL, (138, 32, 1.1), (152, 32, -0.7), (270, 32, 0.8))
    bone = line("M-14 0h28", "#c8c4ac", 5)
    bone += specks("#c8c4ac", (-15, -3, 4.5), (-15, 3, 4.5), (15, -3, 4.5), (15, 3, 4.5))
    buried = (
        at(196, 130, bone, turn=24) + scatter(STONE, (44, 100, 1), (262, 96, -0.7), (100, 180, -1.2), (240, 206, 0.9))
        + line("M112 60q10 20-2 32t4 28M112 88q12 2 16 14", "#948064", 3.5)
        + line(oval(60, 142, 5) + oval(72, 132, 3) + oval(170, 190, 4), MOSS.shade, 1.8)
    )
    fringe = "q10-2 14 5 5 22 13 1 12-9 26-3 7 12 15 0 12-6 22 2 6 30 14 1 10-9 22-3 9 9 15 0 3-3 8.5-3"
    return terrain.ground(SOIL, MOSS, fringe, behind, buried,
                          specks(MOSS.shade, (60, 47, 3), (68, 49, 2), (200, 47, 3)))


def stilt_hut(colour):
    """Stands on the origin."""
    return (
        line("M-18 6l3-40M18 6l-4-40M-16-8l31-16M10-74l2-14", colour, 5)
        + fill("M-24-30l2-28h-12Q-12-70-4-96 8-70 36-60H24l1 30z", colour)
        + glow(0, -46, 22, "#f4ff9c", 0.6) + fill("M-6-40v-9q6-8 12 0v9z", "#f8ffb0")
    )


def mountains():
    p = MOUNTAIN_PERIOD
    crag = two_tone(
        "M-240 0Q-160-60-136-150l22-40 26 22 22-62 18 10Q-30-270 14-298q-4 34 14 58l22-14 20 72 30-22 26 60"
        "Q160-50 240 0z",
        "#a09cb8", "#8480a4", "M14-300Q-14-250 2-210l-16 40 34 50L8-70 40 0h210V-300z",
        fill("M-114-190l-4 60 22 40 8-78zM-66-230l-4 64 20 36 2-90z", "#8480a4", 0.6),
    )
    bank, shore = swell(p, 226, 12, 1, 1)[0], swell(p, 296, 6, 2, 3)[0]
    far = scatter(dead_tree("#7c9094"), *((x, bank(x), s) for x, s in ((40, 0.7), (200, -0.55), (400, 0.6))))
    near = scatter(dead_tree("#4c6468"), (120, shore(120), 1.75), (380, shore(380), -1.15))
    near += scatter(reeds("#688870", "#607068"),
                    *((x, shore(x), s) for x, s in ((20, 0.4), (200, -0.45), (226, 0.32), (320, 0.36))))
    fireflies = "".join(
        glow(x, y, 9, "#f0ff9c", 0.8) + fill(oval(x, y, 1.8), "#fbffd8")
        for x, y in ((70, 240), (180, 214), (250, 262), (430, 236))
    )
    return (
        repeated(p, scatter(crag, (60, 300, -0.66), (270, 310, 0.98)))
        + repeated(p, far, at(290, bank(290), stilt_hut("#70868c"), scale=0.9))
        + ramp(land(p, 226, 12, 1, 1), "#88a09c", "#c8dcc0") + repeated(p, near)
        + ramp(land(p, 296, 6, 2, 3), "#7c9c80", "#b0c8a4")
        + repeated(p, fireflies)
    )


def island():
    stump = form("M-20 4Q-8-20-12-60-30-70-32-96l8 2q4 16 14 20 0-24 14-42l6 6"
                 "Q2-92 10-70q14-2 18-18l7 4Q32-60 12-52 10-20 22 4z",
                 Tones("#a08870", "#7c6458", "#584450"), fill(oval(0, -40, 7, 11), INK),
                 specks("#f4ff7c", (-2.5, -42, 2), (3, -42, 2)))
    return (
        at(346, 282, stump, scale=1.1) + scatter(reeds("#4c7434", "#6b4638"), (48, 280, -0.62))
        + scatter(TOADSTOOL, (70, 279, 1.5), (250, 274, -1.1), (150, 274, 0.9))
        + terrain.island(SOIL, MOSS, scatter(STONE, (108, 342, 1), (200, 366, 1.1), (284, 340, -0.9)))
    )
