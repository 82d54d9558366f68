"""The short animations: bursts, impacts, blasts, magic and confetti."""

import kit
from brushes import at

from . import blasts, bursts, glitter

# File, frame width and height, frames, and what draws a frame about its centre.
STRIPS = (
    ("splash_strip3.png", 200, 200, 4, bursts.splash),
    ("kapec_strip8.png", 100, 100, 8, bursts.death_puff),
    ("anvilBoom_strip6.png", 150, 150, 6, bursts.anvil_impact),
    ("wmBoom_strip6.png", 100, 100, 6, bursts.melon_impact),
    ("Explode_strip6.png", 260, 260, 6, blasts.fire),
    ("ICEexplode_strip6.png", 260, 260, 6, blasts.frost),
    ("stars_strip8.png", 220, 200, 8, glitter.sparkles),
    ("Spawn_strip4.png", 200, 200, 4, glitter.summoning),
    ("papers_strip20.png", 140, 60, 20, glitter.confetti),
)


def render():
    for name, width, height, count, draw in STRIPS:
        kit.strip(name, width, height, [at(width / 2, height / 2, draw(frame)) for frame in range(count)])
