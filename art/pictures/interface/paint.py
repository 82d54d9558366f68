"""The interface's materials, for the `glossy` finish."""

from typing import NamedTuple


class Paint(NamedTuple):
    """A material: its lit edge, the top and the bottom of its face, and its shaded edge."""

    light: str
    top: str
    bottom: str
    shade: str


GOLD = Paint("#fffbd6", "#ffe45c", "#ffab24", "#e0771a")
ORANGE = Paint("#fff0a8", "#ffcb45", "#f68a1c", "#d66616")
SILVER = Paint("#ffffff", "#f0f6ff", "#b4c3dc", "#8593b8")
BRONZE = Paint("#ffdcb4", "#f0a566", "#c56c38", "#934628")
TIN = Paint("#c5c3d6", "#9a97b2", "#77738f", "#57526f")
WOOD = Paint("#f7cf92", "#dc9a55", "#bb733c", "#8a4c2c")
DARK_WOOD = Paint("#c98a5c", "#96583a", "#74402f", "#542b28")
GREEN = Paint("#f0ffb8", "#b2f04a", "#4fbb33", "#2c8a3a")
RED = Paint("#ffc4b0", "#ff7361", "#e2374a", "#ab2146")
BLUE = Paint("#dcfaff", "#6fd8ff", "#2f92ec", "#2563c4")
PURPLE = Paint("#ecd4ff", "#bb84ff", "#7d48d8", "#5a2fb0")
MIRE = Paint("#a37be6", "#6a3fb8", "#48288a", "#351d66")
CREAM = Paint("#ffffff", "#fffaea", "#ffecc2", "#ecc990")
WHITE = Paint("#ffffff", "#ffffff", "#e4e0f5", "#b6aed6")
SKIN = Paint("#fff1de", "#ffd9b0", "#ffc596", "#e89c74")
