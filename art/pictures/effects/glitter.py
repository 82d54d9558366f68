"""Things that shine: a pick-up's sparkles, the summoning flash and confetti."""

import math

from brushes import at, cord, faded, fill, inked, line, twinkle
from shapes import oval, polar, polyline
from solids import cel
from tones import Tones

from .matter import bang, cloud, gold_star, scatter, streak, thrown

HEX_FIRE = Tones("#eec2ff", "#b45cff", "#7433d6")
HEX_SMOKE = Tones("#f3e2ff", "#c9a0f5", "#8d62cf")
HEX_GLOW = "#c8ff6b"

FLAMES = (
    "M-56 0C-72-18-60-34-66-52C-52-46-48-36-44-30C-48-54-30-64-36-88C-20-78-18-64-15-55C-16-80 6-88 2-114"
    "C22-96 18-74 20-58C26-66 36-72 36-86C50-66 40-48 43-32C50-38 58-42 62-56C72-34 68-16 56 0C36 17-36 17-56 0z"
)
WISP = "M0 10C-11 9-12-2-9-10Q-6-6-4-6C-6-14 2-17 0-25C9-18 6-11 6-6Q9-8 10-12C14-1 10 9 0 10z"


def sparkles(frame):
    stars = scatter(5, 7, (16, 36, 54, 67, 76, 82, 86, 88)[frame], (7, 11, 14, 15, 13, 11, 7.5, 4)[frame])
    glints = scatter(18, 10, 20 + 9.5 * frame, (5, 8, 10, 11, 11, 10, 8, 6)[frame], (15, 375))
    dust = scatter(25, 9, 8 + 8 * frame, (0, 0, 3, 3, 2.8, 2.4, 2, 1.4)[frame])
    trails = scatter(5, 7, (0, 28, 44, 56, 64, 0, 0, 0)[frame], (0, 22, 32, 26, 13, 0, 0, 0)[frame])
    flare = ""
    if frame < 3:
        radius = (34, 50, 24)[frame]
        flare = faded(0.8, line(oval(0, 0, 16 + 15 * frame), "#fff", 5 - 1.7 * frame))
        flare += at(0, 0, twinkle(0, 0, radius * 0.7, "#ffe14d"), turn=45) + twinkle(0, 0, radius)
    winking = (twinkle(bit.x, bit.y, bit.size * (1, 0.55)[(i + frame) % 2]) for i, bit in enumerate(glints))
    return (
        thrown(streak("#fff3a6"), trails)
        + "".join(fill(oval(bit.x, bit.y, bit.size), "#ffe14d") for bit in dust)
        + thrown(gold_star, stars, 22 * frame)
        + "".join(winking)
        + flare
    )


def magic_circle(radius, turn):
    """A ring of runes lying on the ground."""
    runes = "".join(
        at(*polar(turn + 30 * i, radius - 10),
           line(("M-4-4l4 8 4-8", "M-3-4v8l6-4z", "M-4-3h8l-8 6h8")[i % 3], HEX_GLOW, 2.4), turn=turn + 30 * i + 90)
        for i in range(12)
    )
    ring = inked(oval(0, 0, radius), "#4a2391", 5) + line(oval(0, 0, radius - 20), HEX_GLOW, 3)
    return at(0, 0, ring + line(oval(0, 0, radius - 3), HEX_GLOW, 3) + runes, y_scale=0.3)


def summoning(frame):
    """Witch-fire leaps from a magic circle at the summoner's feet and leaves as wisps."""
    circle = magic_circle((62, 88, 92)[frame], 14 * frame) if frame < 3 else ""
    inner = at(0, 3, fill(FLAMES, "#e9b8ff"), scale=-0.7, y_scale=0.68)
    inner += at(0, 6, fill(FLAMES, "#fff"), scale=0.42, y_scale=0.4)
    flames = cel(FLAMES, HEX_FIRE, inner, depth=6)
    blaze = (
        at(0, 0, flames, scale=0.6, y_scale=0.45) + at(0, -12, bang(3, 8, 34, (HEX_GLOW, "#fff"), 0)),
        flames,
        at(0, 0, flames, scale=-0.85, y_scale=0.62),
        "",
    )[frame]
    sky = (-170, -10)
    wisps = scatter(4, 6, (0, 0, 94, 102)[frame], (0, 0, 1.1, 0.75)[frame], (-155, -25))
    smoke = scatter(7, 9, (0, 0, 62, 70)[frame], (0, 0, 22, 19)[frame], (-195, 15))
    glints = scatter(12, 7, (58, 90, 88, 92)[frame], (7, 10, 9, 7)[frame], sky)
    scene = circle + at(0, -8, cloud(smoke, HEX_SMOKE)) + blaze
    scene += "".join(at(bit.x, bit.y, cel(WISP, HEX_FIRE, depth=3, edge=2.2), scale=bit.size) for bit in wisps)
    return at(0, 26, scene + "".join(twinkle(bit.x, bit.y, bit.size, HEX_GLOW, 1) for bit in glints))


def confetti(frame):
    """A pale slip of paper that swings from side to side and turns over, with a curl of streamer behind it."""
    phase = 2 * math.pi * frame / 20
    face = math.cos(2 * phase + 0.6)
    height = 2.5 + 7.5 * abs(face)
    slip = f"M-16 {-height}q16 {6 * face} 32 0v{2 * height}q-16 {6 * face} -32 0z"
    side = Tones("#fff", "#fff", "#d0d0d0") if face > 0 else Tones("#eee", "#d6d6d6", "#aaa")
    paper = cel(slip, side, depth=2.5, edge=1.6)
    coil = polyline((k - 12, 4.5 * math.sin(k / 2.6 + 3 * phase)) for k in range(25))
    swing, lag = math.sin(phase), math.sin(phase - 2.2)
    streamer = at(48 * lag, -7 - 6 * lag * lag, cord(coil, "#f2f2f2", 3.2, 1.1), scale=0.9, turn=70 - 35 * lag)
    return streamer + at(44 * swing, 13 - 13 * swing * swing, paper, turn=-32 * swing)
