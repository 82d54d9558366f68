"""The title: the name rising from the mire, with a monster eyeing the melon that dots its i."""

import kit
from brushes import at, cord, line, swollen, twinkle
from kit import INK
from shapes import box, oval
from solids import glossy

from ..monsters import mushroom
from . import cast, lettering
from .paint import CREAM, DARK_WOOD, GREEN, MIRE

MIRE_POOL = (
    "M40 196C16 204 14 232 30 244C38 250 44 250 44 262C42 282 66 282 65 262C66 250 78 254 90 256"
    "C104 258 108 256 109 268C106 296 136 296 132 268C132 252 146 254 160 250C172 247 176 250 177 256"
    "C180 268 195 266 195 254C196 242 230 240 250 244C256 266 290 268 298 250C314 244 330 250 346 254"
    "C360 256 364 256 368 264C378 280 398 276 404 262C410 254 420 256 421 268C418 294 447 294 443 268"
    "C444 256 462 260 478 268C498 282 516 272 524 254C540 240 540 206 516 192L270 120L70 160Z"
)


def _mire():
    bubbles = "".join(line(oval(x, y, radius), MIRE.light, 1.8) for x, y, radius in (
        (97, 243, 4), (112, 250, 2.2), (424, 247, 4), (448, 249, 2.5)))
    gloss = line("M50 258v8M115 266v11M427 268v9", MIRE.light, 3)
    return glossy(MIRE_POOL, MIRE, bubbles + gloss, edge=3.5)


def _reeds():
    def reed(x, y, turn):
        head = glossy(box(-6, -92, 12, 36, 6), DARK_WOOD, depth=3, edge=2.5)
        return at(x, y, cord("M0 0Q3-50 0-100", GREEN.bottom, 2.5) + head, turn=turn)

    leaves = glossy("M146 130C144 100 138 84 128 70C150 80 156 104 157 120C160 100 166 90 178 84L168 132Z", GREEN,
                    depth=3, edge=2.5)
    return reed(152, 140, -4) + reed(484, 170, 10) + reed(490, 186, 22) + leaves


def _fingers():
    """The lurker's hold on the m."""
    hand = "M-10 0C-10-9 10-9 10 0V6Q7 11 3.5 7Q0 12-3.5 7Q-7 11-10 6Z"
    grip = glossy(hand, CREAM, depth=2, edge=2.6) + line("M-3.5 7V2M3.5 7V2", width=1.8)
    return at(281, 111, grip, turn=-8) + at(348, 111, grip, turn=14)


def _melon_trail():
    """The dot has only just landed."""
    x, y, _ = lettering.DOT
    streaks = ("M24-14Q40-28 64-32", "M26 4Q44-8 64-10", "M10-26Q20-36 34-41")
    return at(x, y, "".join(cord(streak, "#fff", 3.5, 2.2) for streak in streaks))


def title():
    """550 by 300. The loading screen plants its flag at (277, 48), and the menu's play button tops out at y 275."""
    sticker = "".join(
        lettering.silhouette(colour, 9 + grown) + swollen(MIRE_POOL, colour, 2 + grown)
        for colour, grown in ((INK, 7), ("#fff", 4.5))
    )
    lurker = at(310, 80, cast.monster(mushroom, frame=3), scale=1.3, turn=3)
    letters = lettering.silhouette(INK, 9) + lettering.word()
    twinkles = twinkle(250, 58, 10) + twinkle(519, 140, 9)
    return sticker + _reeds() + _mire() + lurker + letters + _fingers() + _melon_trail() + twinkles


def render():
    kit.picture("gameName.png", 550, 300, title())
