"""The sound effects and the tunes."""

from kit import ASSETS

from . import effects, master, score

TUNES = {"MAIN MENU.ogg": "menu", "KOMIKS.ogg": "map", "LIGHT1.ogg": "forest", "LIGHT2.ogg": "desert"}


def render():
    for file, make in effects.EFFECTS.items():
        master.save_effect(ASSETS / file, make())
    for file, name in TUNES.items():
        master.save_tune(ASSETS / file, score.loop(name))
