"""What every family of pictures shares: the ink, and SVG fragments turned into asset files.

All sizes are content units; the files hold two pixels per unit, or more where the game shows a picture enlarged.
"""

import io
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
CONTACT = ROOT / "build" / "contact"
PIXELS_PER_UNIT = 2
INK = "#2b1d3a"

written = []
"""The files saved so far; the contact sheets are made from it."""


def svg(body, width, height, density=PIXELS_PER_UNIT):
    """A whole SVG document of a fragment whose origin is the picture's top left corner, at `density`
    pixels a unit."""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
        f'width="{width * density}" height="{height * density}" '
        f'stroke-linejoin="round" stroke-linecap="round">{body}</svg>'
    )


def draw(body, width, height, density=PIXELS_PER_UNIT):
    """Rasterises an SVG fragment."""
    document = svg(body, width, height, density).encode()
    png = subprocess.run(["rsvg-convert"], input=document, stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def save(name, image):
    image.save(ASSETS / name, optimize=True)
    written.append(ASSETS / name)


def picture(name, width, height, body):
    """Saves one picture."""
    save(name, draw(body, width, height))


def vector(path, width, height, body):
    """Saves one picture as SVG, to be drawn at any size; the path is the repository's."""
    (ROOT / path).write_text(svg(body, width, height) + "\n")


def sheet(name, width, height, cells, density=PIXELS_PER_UNIT):
    """Saves an indexed sheet; a cell is (left, top, width, height, fragment)."""
    with ThreadPoolExecutor(4) as pool:
        images = pool.map(lambda cell: draw(cell[4], cell[2], cell[3], density), cells)
    whole = Image.new("RGBA", (width * density, height * density))
    for (left, top, *_), image in zip(cells, images):
        whole.paste(image, (left * density, top * density))
    save(name, whole)


def strip(name, width, height, frames, density=PIXELS_PER_UNIT):
    """Saves fragments as a horizontal strip of frames of the given size."""
    cells = [(i * width, 0, width, height, frame) for i, frame in enumerate(frames)]
    sheet(name, width * len(cells), height, cells, density)


def contact_sheet(name, files, width=2400, gap=12):
    """Lays the files out in rows on a sky blue, to be looked over."""
    placed, x, y, row = [], gap, gap, 0
    for file in files:
        image = Image.open(file).convert("RGBA")
        image.thumbnail((width - 2 * gap, 900))
        if x + image.width + gap > width:
            x, y, row = gap, y + row + gap, 0
        placed.append((image, (x, y)))
        x, row = x + image.width + gap, max(row, image.height)
    page = Image.new("RGBA", (width, y + row + gap), "#58b7e0")
    for image, corner in placed:
        page.alpha_composite(image, corner)
    CONTACT.mkdir(parents=True, exist_ok=True)
    page.save(CONTACT / f"{name}.png")
