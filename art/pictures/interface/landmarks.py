"""The four worlds in miniature, and their globe: scenes that fill a disc of radius 37 about the origin."""

from brushes import at, cord, fill, line, shine
from shapes import box, oval
from solids import glossy

from .paint import BLUE, BRONZE, DARK_WOOD, GOLD, GREEN, ORANGE, RED, Paint

SAND = Paint("#fff6cf", "#ffdf8a", "#f2b95c", "#cf8a3e")
ROCK = Paint("#a88498", "#76546e", "#523a58", "#3a2844")
BOG = Paint("#b9f0b0", "#4fae86", "#2c7466", "#20514f")


def _ground(paint):
    return glossy("M-44 22Q-20 13 2 19T44 18V44H-44Z", paint, depth=3, edge=2)


def forest():
    fir = "M0-20L9-6H5L13 7H7L16 20H-16L-7 7H-13L-5-6H-9Z"
    crown = "M-18 5C-32 4-32-14-20-16C-20-32 2-36 8-22C22-24 26-6 16-1C14 10 0 10-4 6Q-12 12-18 5Z"
    apples = fill(oval(-15, -7, 2.8) + oval(-3, -19, 2.8) + oval(7, -5, 2.8), RED.bottom)
    return (
        at(21, 2, glossy(fir, BOG, depth=3, edge=2)) + _ground(GREEN)
        + glossy("M-10 0H-1Q-2 18 4 26H-15Q-9 18-10 0Z", DARK_WOOD, depth=2, edge=2)
        + glossy(crown, GREEN, apples, depth=5, edge=2)
    )


def desert():
    masonry = fill("M2-24L40 26H12Z", SAND.shade, 0.7) + line("M-20-8H30M-30 3H30M-30 13H40", SAND.shade, 1.4)
    return (
        glossy(oval(-18, -17, 9), GOLD, depth=2, edge=2) + glossy("M2-22L36 24H-32Z", SAND, masonry, depth=2, edge=2)
        + _ground(SAND)
        + cord("M-17 28V6M-17 20Q-26 21-25 12M-17 17Q-9 18-10 10", GREEN.bottom, 4.5, 2)
    )


def swamp():
    tree = "M8 24Q14 4 6-8Q2-16-10-17M9-4Q20-8 21-21M4-12Q4-22 9-28"
    reeds = "".join(
        at(x, 24, line("M0 0V-30", width=2) + glossy(box(-2.5, -26, 5, 12, 2.5), BRONZE, depth=1, edge=1.6), turn=turn)
        for x, turn in ((-22, -10), (-16, 4))
    )
    return (
        fill(oval(2, -8, 21), "#f4ffd0") + cord(tree, ROCK.top, 4, 2) + cord("M9 24Q14 8 9-2", ROCK.top, 7, 2)
        + reeds + _ground(BOG) + glossy("M-3 27L6 24C-4 20-16 24-12 29S10 33 8 27Z", GREEN, depth=1.5, edge=1.4)
    )


def volcano():
    lava = glossy("M-16-12H16V2Q12 6 9 0Q8 16 3 14Q0 12 0 2Q-4-2-6 6Q-12 8-11-1H-16Z", ORANGE, depth=2, edge=1.6)
    plume = "M-7-7L-19-21L-8-17L-10-30L-2-21L3-34L7-20L17-27L12-15L20-15L7-7Z"
    return (
        glossy(plume, GOLD, depth=2, edge=2)
        + glossy("M-10-9Q0-6 10-9Q16 12 42 26V44H-42V26Q-16 12-10-9Z", ROCK, lava, edge=2)
        + line("M-22 26l7-4 5 6M8 28l6-5 7 3", ORANGE.bottom, 2)
        + fill(oval(-24, -9, 2.4) + oval(25, -6, 2), GOLD.top)
    )


def globe():
    lands = (
        glossy("M-30-20Q-14-32-4-20Q0-12-9-9Q-14-2-8 2Q2 6-4 16Q-8 26-13 16Q-13 8-20 4Q-30 0-30-20Z", GREEN,
               depth=2, edge=1.5)
        + glossy("M10-26Q30-24 30 0Q26 16 18 18Q12 14 14 5Q4 2 6-6Q14-10 8-16Z", SAND, depth=2, edge=1.5)
    )
    return glossy(oval(0, 0, 27), BLUE, lands, depth=5, edge=2.4) + shine("M-20-9A22 22 0 0 1-8-20", 2.6, 0.8)
