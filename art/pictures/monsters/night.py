"""The night look: a day drawing turned into a silhouette with bright eyes and a rim of sunset."""

import re

from brushes import filtered
from kit import INK

from .pen import EYE_WHITE, HALO_OFF, channels, lit

DARKEST = (20, 12, 32)
LIGHTEST = (84, 58, 98)
NIGHT_INK = "#0e0818"

SUNSET_RIM = """
  <feComponentTransfer in="SourceAlpha" result="solid"><feFuncA type="linear" slope="2" intercept="-1"/>
  </feComponentTransfer>
  <feOffset dx="1" dy="1" result="shifted"/>
  <feComposite in="solid" in2="shifted" operator="out" result="edge"/>
  <feFlood flood-color="#e8743c" flood-opacity=".75"/>
  <feComposite in2="edge" operator="in"/>
  <feComposite in2="SourceGraphic" operator="atop"/>"""


def _dusk(match):
    if match[0] == INK:
        return NIGHT_INK
    colour = channels(match[0])
    grey = sum(colour) / 3
    levels = ((0.55 * grey + 0.45 * channel) / 255 for channel in colour)
    return "#" + "".join(
        f"{round(dark + (light - dark) * level ** 1.4):02x}" for dark, light, level in zip(DARKEST, LIGHTEST, levels)
    )


def darken(drawing, eyes):
    """Dims every colour that is not `lit`, and lights the eyes in the colour given."""
    drawing = drawing.replace(EYE_WHITE, lit(eyes)).replace(HALO_OFF, "")
    return filtered(SUNSET_RIM, re.sub("#[0-9a-f]{3,6}", _dusk, drawing))
