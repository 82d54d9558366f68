"""The monsters' strips: one module draws each monster, `rig` poses it and `night` darkens it."""

import kit
from brushes import at
from solids import OUTLINE

from . import (
    anubis, bigfoot, cactus, demon, dragon, egik, golem, jack, knight, mummy, mushroom, night,
    pumpkin, skelet, turtle, ugol, zebra, zombie,
)

MONSTERS = (
    mushroom, turtle, egik, bigfoot, mummy, cactus, zebra, anubis,
    skelet, zombie, jack, knight, ugol, dragon, golem, demon, pumpkin,
)


def render_strips(kind, draw):
    soles = kind.height - max(kind.inset, 1.25) - OUTLINE / 2
    frames = [at(kind.width / 2, soles, draw(pose)) for pose in kind.poses()]
    stem = f"{kind.name}_strip{len(frames)}"
    if kind.night_eyes is None:
        looks = {stem: frames}
    else:
        looks = {f"{stem}_day": frames, f"{stem}_night": [night.darken(frame, kind.night_eyes) for frame in frames]}
    for name, look in looks.items():
        kit.strip(f"{name}.png", kind.width, kind.height, look)


def render():
    for monster in MONSTERS:
        render_strips(monster.KIND, monster.draw)
