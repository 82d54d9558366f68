"""The game's name in letters cut by hand: "Pell" in gold, "mire" in dripping swamp green."""

from typing import NamedTuple

from brushes import at, fill, line, swollen
from kit import INK
from shapes import oval
from solids import glossy

from . import cast
from .paint import GOLD, GREEN, Paint

# Outlines stand on y = 0 and begin at x = 0; each has a streak of gloss.
P = (
    "M4-158C24-171 62-173 81-155C99-137 97-96 79-78C69-68 55-64 42-64L45-8Q45 2 35 3L14 5Q4 5 4-6"
    "C6-50 2-110-2-146Q-3-154 4-158ZM48-139C37-139 31-130 31-118S37-97 48-97S66-106 66-118S59-139 48-139Z",
    "M10-126L8-146Q16-155 34-157M11-112v4",
)
_E_HEAD = "M34-104C57-104 69-86 69-58Q69-44 57-43L28-40C30-28 42-24 56-30Q63-33 65-25L66-13"
_E_BACK = "C-1-82 12-104 34-104ZM44-64C45-74 42-81 36-81S26-74 26-62Z"
E = (_E_HEAD + "Q66-7 60-4C52 1 44 3 34 3C10 3-1-18-1-50" + _E_BACK, "M10-62Q12-88 28-93")
WET_E = (
    _E_HEAD + "Q66-7 61-4C55 0 58 8 58 14C58 25 43 25 43 14C43 6 44 3 34 3C10 3-1-18-1-50" + _E_BACK,
    E[1],
)
L = (
    "M7-156L28-159Q38-160 37-149C34-100 32-60 34-8Q34 1 26 1L11 2Q3 2 3-7C3-60 1-100-2-146Q-2-155 7-156Z",
    "M9-144L11-112M11.5-100v3",
)
WET_M = (
    "M6-100L20-101Q27-101 28-92C36-106 56-107 63-91C74-109 104-107 105-72L106-6C106 2 101 3 101 9"
    "C102 22 87 22 88 9C88 2 79 4 79-6V-64C79-75 67-75 67-63V-7Q67 1 59 1H48Q40 1 40-7V-64C40-75 28-75 28-63"
    "V-6C28 4 21 2 21 14C24 36 3 36 6 14C6 4 1 4 1-6L-1-92Q-1-100 6-100Z",
    "M9-90V-62M9-51v3M38-88Q44-95 51-92M74-88Q80-95 88-92",
)
WET_I = (
    "M7-96L24-97Q32-97 31-88L30-6C30 4 24 3 24 18C28 42 5 42 9 18C9 4 1 4 1-6L-1-87Q-1-96 7-96Z",
    "M9-86V-60M9-49v3",
)
WET_R = (
    "M6-100L20-101Q27-101 28-90C33-101 43-106 53-103Q60-101 59-93L57-72C57-66 55-64 55-58C56-47 43-47 44-58"
    "C45-72 31-70 31-54L32-7Q32 1 24 1L9 2Q1 2 1-6L-1-92Q-1-100 6-100Z",
    "M9-90V-62M9-51v3M39-89Q43-94 48-94",
)


class Letter(NamedTuple):
    outline: str
    gloss: str
    paint: Paint
    x: float
    y: float
    turn: float

    def placed(self, body, drop=0):
        return at(self.x + drop * 0.25, self.y + drop, body, turn=self.turn)


NAME = [
    Letter(*P, GOLD, 36, 232, -6),
    Letter(*E, GOLD, 108, 226, -5),
    Letter(*L, GOLD, 181, 218, -4),
    Letter(*L, GOLD, 219, 212, 1),
    Letter(*WET_M, GREEN, 258, 213, 0),
    Letter(*WET_I, GREEN, 368, 215, 3),
    Letter(*WET_R, GREEN, 403, 219, 3),
    Letter(*WET_E, GREEN, 455, 226, 6),
]
THICKNESS = 10
DOT = (392, 89, 22)
"""The i's dot, a watermelon a little wider than the stroke: its centre and radius."""


def _dot_place(drop=0):
    x, y, radius = DOT
    return oval(x + drop * 0.25, y + drop, radius)


def silhouette(colour, grown):
    """The whole word, dot and all, as one flat shape, to back the letters with."""
    return "".join(
        letter.placed(swollen(letter.outline, colour, grown), drop) for letter in NAME for drop in (0, THICKNESS)
    ) + "".join(swollen(_dot_place(drop), colour, grown) for drop in (0, THICKNESS))


def _solid(letter):
    drops = range(THICKNESS + 1)
    paint = letter.paint
    freckles = fill(oval(20, -24, 4, 3) + oval(12, -34, 2.2) + oval(21, -13, 1.8), paint.light, 0.45)
    marks = fill("M-9-180H120V-66C80-44 40-72-9-48Z", "#fff", 0.14) + freckles + line(letter.gloss, "#fff", 4.5, 0.9)
    return (
        "".join(letter.placed(swollen(letter.outline, INK, 3.6), drop) for drop in drops)
        + "".join(letter.placed(fill(letter.outline, paint.shade), drop) for drop in drops)
        + letter.placed(fill(letter.outline, INK, 0.3), THICKNESS)
        + letter.placed(glossy(letter.outline, paint._replace(shade=paint.bottom), marks, depth=5, edge=0))
    )


def _peeping_eye():
    ball = oval(49, -118, 15, 18)
    pupil = fill(oval(55, -118, 7, 8), INK) + fill(oval(53, -121, 2.4), "#fff")
    return swollen(ball, INK, 3) + fill(ball, "#fff") + pupil


def _dot():
    """The melon sits on the i as the letters stand on the mire, with the same depth below it."""
    x, y, radius = DOT
    drops = range(THICKNESS + 1)
    depth = "".join(swollen(_dot_place(drop), INK, 3.6) for drop in drops)
    depth += "".join(fill(_dot_place(drop), GREEN.shade) for drop in drops) + fill(_dot_place(THICKNESS), INK, 0.3)
    return depth + at(x, y, cast.watermelon(radius), turn=-20)


def word():
    """The letters within 550 by 300; a watermelon dots the i."""
    return "".join(map(_solid, reversed(NAME))) + NAME[0].placed(_peeping_eye()) + _dot()
