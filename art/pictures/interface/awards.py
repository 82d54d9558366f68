"""Cups, stars and the padlock."""

import kit
from brushes import at, cord, faded, fill, haloed, line, mirrored, ramp, shine, sliver, swollen, twinkle, within
from kit import INK
from shapes import box, oval, polar, polygon, soft_star
from solids import SHADOW, glossy

from .paint import BLUE, BRONZE, CREAM, DARK_WOOD, GOLD, ORANGE, SILVER, TIN, Paint

STEEL = Paint("#e6ecff", "#aab6e0", "#7b84bd", "#575c98")
EMPTY = Paint("#3d3158", "#4d416c", "#6a5d8c", "#8a7cab")
"""A hollow: its shade lies where a solid has its light."""


def _handle(paint):
    course = "M34-46C62-60 66-14 22 0"
    return cord(course, paint.bottom, 7) + line("M42-49.5Q53-51 55-42", paint.light, 2.4)


def _foot(paint):
    return (
        glossy("M-7 8H7C6 26 10 32 22 36V42H-22V36C-10 32-6 26-7 8Z", paint, depth=3)
        + glossy(box(-13, 15, 26, 8, 4), paint, depth=2, edge=2.5)
        + glossy("M-28 42H28Q32 42 33 47L36 64Q37 69 31 69H-31Q-37 69-36 64L-33 47Q-32 42-28 42Z", DARK_WOOD)
        + glossy(box(-17, 50, 34, 11, 3), paint, depth=1.5, edge=1.6)
    )


def cup(paint):
    """A trophy of 130 by 150 about the origin."""
    polish = (
        fill("M-29-56H-18C-19-28-16-10-8 4C-22-6-29-26-29-56Z", "#fff", 0.55)
        + fill("M26-56H42V14H0C20 0 27-24 26-56Z", paint.shade, 0.5) + fill(box(-42, -56, 84, 7, 0), paint.shade, 0.6)
    )
    badge = swollen(soft_star(17), paint.shade, 2) + fill(soft_star(17), paint.light)
    return (
        _handle(paint) + mirrored(_handle(paint)) + _foot(paint)
        + glossy("M-39-58H39C41-18 28 10 0 14C-28 10-41-18-39-58Z", paint, polish, at(1, -23, badge))
        + glossy("M-41-67Q0-71 41-67C48-66 48-56 41-55Q0-52-41-55C-48-56-48-66-41-67Z", paint, depth=3)
        + twinkle(-33, -61, 11) + twinkle(29, -16, 6)
    )


def _lost_cup():
    """Dented tin, cracked, plastered and close to tears."""
    eyes = "".join(
        swollen(oval(x, -25, 8, 9), INK, 2) + fill(oval(x, -25, 8, 9), "#fff") + fill(oval(x + 1, -23, 4), INK)
        + fill(oval(x, -24.5, 1.3), "#fff") for x in (-12, 12)
    )
    face = eyes + line("M-23-34L-7-41M23-34L7-41M-9-2Q0-12 9-2")
    plaster = glossy(box(-11, -4.5, 22, 9, 4), CREAM, depth=1.5, edge=1.6) + fill(box(-4, -4.5, 8, 9, 0), CREAM.shade)
    bowl = (
        _handle(TIN) + mirrored(cord("M34-46Q46-52 52-45M22 0Q36-5 42-12", TIN.bottom, 7))
        + glossy("M-40-60L-8-62L0-50L7-58L14-47L22-61L39-58C41-40 38-34 33-28C36-8 20 12 0 14C-28 10-41-18-40-60Z",
                 TIN, line("M14-47L17-42", width=2) + shine("M-33-52Q-33-36-30-26", 3, 0.5), depth=5)
        + face + at(24, -7, plaster, scale=0.85, turn=-45)
        + glossy("M-21-17C-29-5-27 1-21 1S-14-5-21-17Z", BLUE, depth=2, edge=1.8)
    )
    return _foot(TIN) + at(-1, 2, bowl, scale=0.98, turn=-7)


def gold_star(radius, edge=3):
    """A faceted star about the origin."""

    def facet(tip, side):
        return polygon([(0, 0), polar(tip - 90, radius), polar(tip - 90 + side * 36, radius * 0.54)])

    shaded = "".join(facet(tip, side) for tip, side in ((0, 1), (72, 1), (144, -1), (216, -1), (288, -1)))
    gloss = at(0, 0, shine("M-3-70L-15-44M-64-25L-42-29", 6, 0.8), scale=radius / 100)
    marks = fill(shaded, GOLD.shade, 0.3) + gloss
    return glossy(soft_star(radius), GOLD, marks, depth=radius / 13, edge=edge)


def star_slot(radius, edge=3):
    return glossy(soft_star(radius), EMPTY, depth=radius / 11, edge=edge)


def padlock():
    """A padlock of 100 by 100 about the origin."""
    shackle = "M-20-4V-19C-20-48 20-48 20-19V-4"
    case = "M-25-10Q0-13 25-10Q35-9 36 2Q38 18 35 33Q33 43 23 44Q0 46-23 44Q-33 43-35 33Q-38 18-36 2Q-35-9-25-10Z"
    keyhole = "M-4 18A8.5 8.5 0 1 1 4 18L7 32H-7Z"
    studs = "".join(fill(oval(x, y, 2.4), STEEL.shade) for x in (-24, 24) for y in (1, 33))
    return (
        cord(shackle, SILVER.shade, 11) + at(-1.2, -1, line(shackle, SILVER.top, 6))
        + glossy(case, STEEL, fill("M-8-14H6L-24 48H-38ZM11-14H15L-15 48H-19Z", "#fff", 0.3) + studs, depth=6)
        + at(0.8, 1.5, fill(keyhole, STEEL.light)) + fill(keyhole, INK)
    )


def _course_button(stars):
    """Blank above, where the game writes the course's number."""
    outer, face = box(13, 5, 124, 120, 28), box(22, 14, 106, 100, 20)
    plate = (
        at(0, 5, swollen(outer, INK, 3.5)) + glossy(outer, ORANGE, edge=3.5)
        + swollen(face, INK, 2) + ramp(face, "#5fc0f5", "#aeeeff") + faded(0.35, sliver(face, BLUE.shade, 2, 5))
        + within(face, fill("M0 0H150V40C100 56 60 40 0 66Z", "#fff", 0.2))
        + shine("M18 38Q18 10 44 10", 3, 0.85)
    )
    places = ((0, 29, 116, 25, -14), (2, 121, 116, 25, 14), (1, 75, 123, 29, 0))
    return plate + "".join(
        at(x, y, (gold_star if rank < stars else star_slot)(radius), turn=turn) for rank, x, y, radius, turn in places
    )


def _lifted(trophy):
    """A won cup, a little smaller, in a dark rim and halo: the end window shows it on golden rays."""
    return at(65, 75, haloed(SHADOW, 2.5, 11, trophy), scale=0.86)


def render():
    cups = [_lifted(cup(paint)) for paint in (GOLD, SILVER, BRONZE)] + [at(65, 76, _lost_cup())]
    kit.strip("Kubok_strip4.png", 130, 150, cups, density=3)
    stars = [star_slot(76, 4), gold_star(76, 4) + twinkle(24, -24, 13)]
    kit.strip("LevelEndStar_strip2.png", 150, 150, [at(75, 80, drawing) for drawing in stars])
    kit.strip("btnLevelRunner_strip4.png", 150, 150, [_course_button(stars) for stars in range(4)])
    kit.picture("Lock.png", 100, 100, at(50, 50, padlock()))
