"""Everything the player reads and presses: the title, windows, buttons, awards and adverts."""

from . import achievements, adverts, awards, buttons, hints, logo, modes, plates, title


def render():
    for part in (logo, title, plates, buttons, modes, awards, hints, achievements, adverts):
        part.render()
