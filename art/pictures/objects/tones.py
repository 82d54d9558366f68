"""The materials of the props, each as (light, base, shade)."""

WOOD = ("#eab676", "#cd8c4c", "#9c5f36")
DARK_WOOD = ("#b57845", "#945a35", "#6b3c2b")
IRON = ("#b4c0dc", "#7f8bb0", "#565d85")
STONE = ("#dcdbe8", "#aeaec9", "#7f7ea3")
GOLD = ("#fff08c", "#ffc233", "#e88a1c")
RED = ("#ff8571", "#ee4248", "#b82646")
CANVAS = ("#fffbea", "#ffeec6", "#e6bf92")
TEAL = ("#7fe8d2", "#2fb8b0", "#1c8590")
PURPLE = ("#c58bff", "#8d52e0", "#5f33b0")
SNOW = ("#ffffff", "#f2faff", "#b3d4f2")
LEAF = ("#b4ee5e", "#66c43e", "#3c9440")
GRAIN = "#7d4a2e"
