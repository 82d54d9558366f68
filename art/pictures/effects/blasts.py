"""The two big blasts: a present's fireball and a snowman's frost."""

from brushes import at, cord, faded, fill, line, twinkle
from kit import INK
from shapes import oval
from tones import Tones

from .matter import bang, cloud, drop, scatter, streak, thrown

WHITE_HEAT = Tones("#ffffff", "#fffbe0", "#ffe768")
YELLOW_HEAT = Tones("#fff6a8", "#ffd93b", "#ffa526")
FLAME = Tones("#ffc542", "#ff8a24", "#e8452c")
EMBERS = Tones("#ff9a3c", "#b8504a", "#6f3550")
SOOT = Tones("#d6cfe3", "#a79dbb", "#7a6f94")
SNOW = Tones("#ffffff", "#f2fcff", "#a5d8f5")
FROST_EDGE = "#2f5fae"


def ribbon(size):
    """A scrap of the present's wrapping."""
    return at(0, 0, cord("M-9 2q4-9 9-2t9-2", "#ff5a8c", 4, 1.8), scale=size / 10)


def fire(frame):
    if frame == 0:
        return thrown(streak("#fff6a8"), scatter(3, 12, 116, 40)) + bang(2, 11, 98, ("#ff8a24", "#ffe14d", "#fff"), 3)
    age = frame - 1
    rays = bang(5, 13, 126, ("#f5453d", "#ffb52e"), 3) if age < 2 else ""
    outer = scatter(10, 11, (54, 78, 88, 97, 108)[age], (36, 46, 40, 30, 17)[age])
    inner = scatter(15, 7, (30, 44, 54, 66, 80)[age], (28, 35, 30, 17, 8)[age])
    ball = cloud(outer, (FLAME, FLAME, EMBERS, SOOT, SOOT)[age], (50, 66, 60, 0, 0)[age], ink=3)
    heat = (YELLOW_HEAT, YELLOW_HEAT, FLAME, EMBERS, SOOT)[age]
    ball += cloud(inner, heat, edge=INK if age > 1 else FLAME.shade, ink=2)
    heart = scatter(4, 5, (14, 18, 20, 30, 0)[age], (24, 24, 13, 6, 0)[age])
    ball += cloud(heart, WHITE_HEAT if age < 2 else YELLOW_HEAT, (24, 22, 14, 0, 0)[age], ink=0)
    sparks = scatter(9, 11, (100, 116, 120, 122, 124)[age], (4, 5, 6, 5, 3.4)[age])
    scraps = scatter(31, 5, (70, 92, 104, 112, 117)[age], (11, 13, 13, 12, 9)[age])
    return rays + ball + thrown(drop(YELLOW_HEAT), sparks) + thrown(ribbon, scraps, 40 * age)


def shard(length):
    """A crystal whose point lies at the origin, to the right."""
    w = length * 0.17
    outline = f"M0 0L{-length * 0.3} {-w}L{-length} {-w * 0.2}V{w * 0.2}L{-length * 0.36} {w}z"
    facet = f"M0 0L{-length * 0.33} {-w * 0.1}L{-length} 0L{-length * 0.36} {w}z"
    gleam = line(f"M{-length * 0.2} {-w * 0.35}L{-length * 0.32} {-w * 0.62}l{-length * 0.2} {w * 0.2}", "#fff", w / 5)
    return fill(outline, "#bdf3ff") + fill(facet, "#56b9f0") + gleam + line(outline, INK, min(2.6, length / 12))


def snowflake(radius):
    arm = "M0 0H20M11 0l5-5.5M11 0l5 5.5"
    layers = "".join(
        at(0, 0, line(arm, colour, width), turn=60 * i)
        for colour, width in ((FROST_EDGE, 5.6), ("#fff", 3))
        for i in range(6)
    )
    return at(0, 0, layers, scale=radius / 20)


def frost(frame):
    reach = (70, 104, 120, 122, 124, 124)[frame]
    chill = fill(oval(0, 0, reach), "#bdf3ff66") + line(oval(0, 0, reach), "#fff", (7, 6, 4, 2, 1, 1)[frame])
    snow = scatter(13, 10, (0, 48, 70, 86, 99, 108)[frame], (0, 32, 36, 29, 19, 9)[frame])
    long = scatter(6, 9, (92, 122, 126, 126, 126, 126)[frame], (80, 112, 88, 52, 32, 17)[frame])
    short = scatter(19, 9, (56, 80, 88, 90, 94, 100)[frame], (46, 66, 48, 30, 18, 0)[frame], (20, 380))
    flakes = scatter(27, 6, (0, 0, 56, 62, 72, 84)[frame], (0, 0, 11, 16, 15, 11)[frame])
    glints = scatter(33, 8, (84, 108, 112, 114, 116, 118)[frame], (8, 11, 13, 12, 10, 8)[frame])
    heart = bang(8, 8, 50, ("#d9f8ff", "#fff"), 0) if frame < 2 else ""
    if 0 < frame < 5:
        heart += at(0, 0, snowflake((38, 50, 36, 18)[frame - 1]), turn=12 * frame)
    return (
        faded((1, 1, 0.9, 0.5, 0, 0)[frame], chill)
        + cloud(snow, SNOW, edge=FROST_EDGE, ink=2)
        + thrown(shard, long + short)
        + thrown(snowflake, flakes, 20 * frame)
        + heart
        + "".join(twinkle(bit.x, bit.y, bit.size) for bit in glints)
    )
