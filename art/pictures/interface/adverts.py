"""What speaks for the game: the full edition's button and banner, and the application's icon."""

import kit
from brushes import at, fill, line, ramp, swollen, twinkle, within
from kit import INK
from shapes import box, oval, sunburst
from solids import glossy

from ..monsters import dragon, mushroom
from . import cast, landmarks, lettering
from .paint import BLUE, GOLD, PURPLE, RED


def _crown():
    outline = "M-25 20L-32-14L-14 0L0-24L14 0L32-14L25 20Q0 26-25 20Z"
    pearls = "".join(glossy(oval(x, y, 5), GOLD, depth=1.5, edge=2.4) for x, y in ((-32, -16), (0, -26), (32, -16)))
    band = line("M-28 12Q0 18 28 12", GOLD.shade, 2)
    return glossy(outline, GOLD, band) + pearls + glossy("M0-6L6 2L0 10L-6 2Z", RED, depth=2, edge=1.6)


def _worlds(radius, gap):
    """All four worlds as a row of badges, each a little over the one before: what the full edition opens."""
    field = oval(0, 0, 37)

    def badge(scene):
        return (
            swollen(field, INK, 9.5) + swollen(field, GOLD.bottom, 7) + swollen(field, GOLD.top, 5)
            + ramp(field, BLUE.top, BLUE.light) + within(field, scene) + line(field, INK, 2.4)
        )

    scenes = (landmarks.forest(), landmarks.desert(), landmarks.swamp(), landmarks.volcano())
    step = 2 * radius + gap
    return "".join(at(step * i, 0, badge(scene), scale=radius / 37) for i, scene in enumerate(scenes))


def _full_edition_button():
    """Says "the whole game, crowned" without a word, since both languages show it."""
    outer, face = box(5, 7, 255, 88, 32), box(12, 14, 241, 74, 26)
    gloss = fill("M0 0H265V40C180 56 90 36 0 56Z", "#fff", 0.16) + at(58, 52, fill(sunburst(70, 10), "#fff", 0.14))
    return (
        at(0, 5, swollen(outer, INK, 3.5)) + glossy(outer, GOLD, depth=3, edge=3.5)
        + swollen(face, INK, 2) + glossy(face, PURPLE, gloss, edge=0)
        + at(120, 51, _worlds(20, -3)) + at(57, 53, _crown(), scale=0.95, turn=-10)
        + twinkle(238, 20, 13) + twinkle(102, 28, 6)
    )


def _banner():
    """The name, the worlds that the full edition opens, crowned, and a dragon who wants you there."""
    card = box(3, 3, 314, 44, 10)
    scene = at(56, 26, fill(sunburst(300, 18), "#fff", 0.12)) + at(288, 42, cast.monster(dragon), scale=0.62, flip=True)
    name = lettering.silhouette(INK, 12) + lettering.word()
    return (
        glossy(card, PURPLE, scene, depth=3, edge=1.5) + at(8, -4.5, name, scale=0.19)
        + at(143, 25, _worlds(16, -2)) + at(129, 15, _crown(), scale=0.44, turn=-14)
    )


def _icon():
    tile = box(4, 4, 120, 120, 30)
    scene = (
        at(64, 70, fill(sunburst(100, 10), "#fff", 0.22)) + at(54, 80, cast.monster(mushroom), scale=1.32, turn=-8)
        + at(97, 31, cast.watermelon(22), turn=18)
    )
    return glossy(tile, BLUE, scene)


def render():
    kit.picture("BuyAdFreeVersion.png", 265, 105, _full_edition_button())
    kit.picture("banner.png", 320, 50, _banner())
    kit.picture("icon.png", 128, 128, _icon())
    kit.vector("packaging/pellmire.svg", 128, 128, _icon())
