"""The materials that props, machines and effects share."""

from typing import NamedTuple


class Tones(NamedTuple):
    light: str
    base: str
    shade: str


WOOD = Tones("#eab676", "#cd8c4c", "#9c5f36")
PALE_WOOD = Tones("#f7cd8c", "#d99a55", "#a5643a")
DARK_WOOD = Tones("#b57845", "#945a35", "#6b3c2b")
STEEL = Tones("#ffffff", "#c9d6e6", "#8593b5")
IRON = Tones("#b4c0dc", "#7f8bb0", "#565d85")
DARK_IRON = Tones("#aab4d6", "#6c7398", "#474a70")
STONE = Tones("#dcdbe8", "#aeaec9", "#7f7ea3")
GOLD = Tones("#fff08c", "#ffc233", "#e88a1c")
RED = Tones("#ff8571", "#ee4248", "#b82646")
CANVAS = Tones("#fffbea", "#ffeec6", "#e6bf92")
TEAL = Tones("#7fe8d2", "#2fb8b0", "#1c8590")
PURPLE = Tones("#c58bff", "#8d52e0", "#5f33b0")
SNOW = Tones("#ffffff", "#f2faff", "#b3d4f2")
LEAF = Tones("#b4ee5e", "#66c43e", "#3c9440")
SLIME = Tones("#e4ff8a", "#a4ec3c", "#62b82e")
