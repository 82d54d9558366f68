"""World 1: turf and loam under snowy peaks."""

from brushes import at, cord, fill, inked, line, ramp
from kit import INK
from shapes import oval
from solids import form
from tones import DARK_WOOD, Tones

from . import scenery, terrain
from .scenery import CROWN, land, oak, peak, pebble, pine, repeated, scatter, specks, swell
from .terrain import MOUNTAIN_PERIOD

SKY = ("#2f8fe0", "#a6fff4")
MOUNTAIN_OPACITY = 0.99
"""The yellow night sky would turn them olive if it showed through."""
SOIL = ("#b9794a", "#a2643e", "#8a5236", "#6f4030")
TURF = Tones("#c4f56f", "#6cc93f", "#3f9e3c")
STONE = pebble("#e2bb8c", "#bd8f62", "#6f4030")
BLADES = inked("M-7 2l-2-9 6 4 3-8 3 8 6-5-2 10z", TURF.base, 1.8, "#2c6e38")

cloud = scenery.cloud


def flower(colour):
    petals = "".join(at(0, -17, fill(oval(0, -4, 2.8, 3.4), colour), turn=72 * i) for i in range(5))
    return line("M0 2q-2-8 0-16", "#2c8a3c", 2) + petals + fill(oval(0, -17, 2.4), "#ffc233")


def tiles():
    stratum = fill("M-54 14q26-10 54 0t54 0v40H-54z", SOIL[2], 0.4)
    stony = terrain.tile(
        ("#c98a55", "#a5683f", SOIL[3]), stratum, scatter(STONE, (-22, -6, 1), (22, 24, -0.7), (26, -20, 0.4)),
        specks(SOIL[2], (4, 2, 2.5), (-28, 28, 3), (-18, 32, 2), (34, 2, 2), (-6, -26, 2)),
    )
    root = "M-14-54q-6 26 6 36t2 26M-13-26q-11 2-15 12M-2-8q12-2 18 6"
    roots = line(root, SOIL[3], 6, 0.5) + line(root, "#d09e68", 2.8)
    rooty = terrain.tile(
        ("#bd7d4c", "#995e3a", SOIL[3]), stratum, roots, scatter(STONE, (-24, 27, 0.55), (28, 18, -0.45)),
        specks(SOIL[2], (26, -22, 3), (34, -14, 2), (6, 30, 2.5), (-34, 10, 2)),
    )
    return stony, rooty


def top_layer():
    fringe = "q-5 8-13 1-8 8-17-1-9 10-19 1-8 7-16-1-10 10-19 1-9 6-15-1"
    return terrain.top_layer(TURF, fringe, scatter(BLADES, (30, 11.5, 0.72), (84, 10.5, -0.55)))


def ground():
    bush = fill("M-30 2c-8-14 6-22 14-17 2-14 24-16 28-2 12-6 24 6 18 19z", "#4fb04a")
    bush += line("M-10-17q5-8 14-5", "#8fdc62", 3)
    behind = scatter(bush, (70, 33, 1), (226, 33, -0.65))
    behind += scatter(BLADES, (20, 32, 1.1), (132, 32, -1.3), (186, 32, 0.9), (270, 32, 1.2))
    behind += at(112, 32, flower("#fff")) + at(250, 32, flower("#ff9cc2"), scale=0.85)
    worm = cord("M0 0q6-10 12-2t12 0 10-6", "#ff9ca8", 5, 1.6) + fill(oval(34, -7, 1.1), INK)
    buried = (
        scatter(STONE, (40, 92, 1), (62, 102, -0.5), (170, 128, -1.3), (258, 88, 0.7), (96, 176, 1.1), (240, 196, -0.9),
                (20, 222, 0.7))
        + specks(SOIL[3], (110, 92, 3), (122, 98, 2), (214, 108, 2.5), (20, 138, 3), (276, 146, 3), (150, 190, 3),
                 (84, 134, 2))
        + line("M146 58q-6 16 2 26t-2 18M146 80q10 0 14 10", "#dcae78", 3) + at(206, 166, worm, scale=0.8)
    )
    return terrain.ground(SOIL, TURF, "q12 16 26 1 14 21 32 0 11 12 22-1 17 22 37 1 15 15 32.5-1", behind, buried)


def mountains():
    p = MOUNTAIN_PERIOD
    far = repeated(p, scatter(peak("#bce0ff", "#a8c8fc", "#f2f8ff"), (400, 330, -0.78)))
    near = repeated(p, scatter(peak("#b4d4ff", "#9cb4f8", "#fff"), (180, 330, 1.05)))
    ridge, meadow = swell(p, 226, 14, 1, 2.4)[0], swell(p, 292, 12, 1, 5)[0]
    firs = scatter(pine("#98dcf4", "#88caf0"),
                   *((x, ridge(x) + 4, 0.36 + x * 7 % 11 / 50) for x in range(0, p, 25) if x % 175 != 100))
    oaks = scatter(oak("#98e8d4", "#7cd4cc", "#78bcc8"),
                   *((x, meadow(x), s) for x, s in ((60, 0.72), (108, -0.5), (300, -0.62))))
    pines = scatter(pine("#7cd8d0", "#68c2cc"), *((x, meadow(x), s) for x, s in ((205, 0.7), (360, 0.95), (398, 0.66))))
    return (
        far + near + repeated(p, firs) + ramp(land(p, 226, 14, 1, 2.4), "#9ce0f0", "#e4fcff")
        + repeated(p, oaks, pines) + ramp(land(p, 292, 12, 1, 5), "#acf0dc", "#e0fff0")
    )


def island():
    apples = "".join(inked(oval(x, y, 4.5), "#ee4248", 2) for x, y in ((-22, -52), (8, -72), (22, -46)))
    tree = form("M-11 4Q-3-20-7-60H8Q4-20 13 4z", DARK_WOOD, depth=4) + at(0, -18, form(CROWN, TURF, apples, depth=8))
    return (
        at(342, 282, tree, scale=1.03) + scatter(BLADES, (44, 279, 1.7), (150, 273, 1.2), (250, 273, -1.4))
        + at(64, 279, flower("#fff"), scale=1.4)
        + terrain.island(SOIL, TURF, scatter(STONE, (104, 340, 1), (204, 366, -1.2), (280, 340, 0.8), (160, 346, 0.5)))
    )
