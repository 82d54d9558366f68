"""The four worlds, each as a sheet of terrain and a carousel picture, and the screens' backgrounds."""

import numpy as np
from PIL import Image

import kit
from brushes import at, faded, glow, line, ramp, shine, within
from kit import INK
from shapes import oval
from solids import form
from tones import Tones

from . import backgrounds, desert, forest, swamp, volcano
from .scenery import scatter
from .terrain import MOUNTAIN_PERIOD

WORLDS = (forest, desert, swamp, volcano)


def hazy(mountains, opacity):
    """Lets the sky through, fades the foot, and thins both ends so that two overlapping copies add up to one."""
    pixels = np.array(mountains)
    height, width = pixels.shape[:2]
    x, y = np.arange(width) + 0.5, np.arange(height) + 0.5
    overlap = width - MOUNTAIN_PERIOD * kit.PIXELS_PER_UNIT
    share = np.clip(np.minimum(x, width - x) / overlap, 0, 1)
    foot = np.clip((height - 2 - y) / (10 * kit.PIXELS_PER_UNIT), 0, 1)
    alpha = pixels[..., 3] / 255 * opacity * foot[:, None]
    pixels[..., 3] = np.round(255 * (1 - (1 - alpha) ** share))
    return Image.fromarray(pixels)


def world_sheet(world):
    first, second = world.tiles()
    cells = (
        (0, 0, kit.draw(first, 115, 115)),
        (117, 0, kit.draw(world.top_layer(), 115, 30)),
        (234, 0, kit.draw(second, 115, 115)),
        (0, 117, kit.draw(world.cloud(), 200, 120)),
        # The ground runs a unit past its frame, or smoothing would show a seam.
        (201, 117, kit.draw(at(1, 0, world.ground()), 302, 251)),
        (0, 369, hazy(kit.draw(world.mountains(), 500, 440), world.MOUNTAIN_OPACITY)),
    )
    sheet = Image.new("RGBA", (504 * kit.PIXELS_PER_UNIT, 809 * kit.PIXELS_PER_UNIT))
    for left, top, image in cells:
        sheet.paste(image, (left * kit.PIXELS_PER_UNIT, top * kit.PIXELS_PER_UNIT))
    return sheet


def medallion(world):
    """400 by 400: a round window on the world, behind an island for the camp to stand on."""
    window = oval(200, 182, 164)
    clouds = faded(0.55, scatter(world.cloud(), (222, 52, 0.46), (92, 40, 0.3)))
    view = ramp("M0 10H400V260H0z", *world.SKY) + glow(200, 220, 150, "#fff", 0.25) + clouds
    view += at(10, 62, world.mountains(), scale=0.76)
    rim = form(oval(200, 182, 177), Tones("#fff08c", "#ffb62e", "#d9781c"), shine("M44 112A171 171 0 0 1 140 22", 4),
               depth=4, edge=4)
    return rim + within(window, view, line(window, INK, 14, 0.15)) + line(window) + world.island()


def render():
    for number, world in enumerate(WORLDS, 1):
        kit.save(f"WORLD{number}_SHEET.png", world_sheet(world))
        kit.picture(f"world{number}.png", 400, 400, medallion(world))
    for name, picture in (("bkg.png", backgrounds.valley()), ("bkgLoading.png", backgrounds.raid())):
        kit.save(name, kit.draw(picture, backgrounds.WIDTH, backgrounds.HEIGHT).convert("RGB"))
