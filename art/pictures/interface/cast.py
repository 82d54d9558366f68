"""The game's monsters and weapons as they appear on buttons and badges, each centred on the origin."""

from brushes import at

from ..objects import camp, weapons


def monster(module, frame=0):
    kind = module.KIND
    return at(0, kind.height / 2 - kind.inset, module.draw(kind.poses()[frame]))


def watermelon(radius):
    return at(0, 0, at(-75, -78, weapons.watermelon(edge=190 / radius)), scale=radius / 69)


def bubble():
    return at(-100, -100, weapons.soap_bubble())


def snowman():
    return at(-55, -62, weapons.snowman())


def present():
    return at(-75, -68, weapons.present())


def anvil():
    return weapons.anvil()


def tent():
    return at(-212, -95, camp.big_tent())
