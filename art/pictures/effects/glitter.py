"""Things that shine: a pick-up's sparkles, the summoning flash and confetti."""

import math

from cel import faded, fill, form, line, oval, place, polar, polygon, rod, twinkle

from .matter import bang, cloud, gold_star, scatter, streak, thrown

HEX_FIRE = ("#b45cff", "#7433d6", "#eec2ff")
HEX_SMOKE = ("#c9a0f5", "#8d62cf", "#f3e2ff")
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
        flare = faded(line(oval(0, 0, 16 + 15 * frame), "#fff", 5 - 1.7 * frame), 0.8)
        flare += place(twinkle(0, 0, radius * 0.7, "#ffe14d"), turn=45) + twinkle(0, 0, radius)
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
        place(line(("M-4-4l4 8 4-8", "M-3-4v8l6-4z", "M-4-3h8l-8 6h8")[i % 3], HEX_GLOW, 2.4),
              *polar(turn + 30 * i, radius - 10), turn + 30 * i + 90)
        for i in range(12)
    )
    ring = fill(oval(0, 0, radius), "#4a2391", 5) + line(oval(0, 0, radius - 20), HEX_GLOW, 3)
    return place(ring + line(oval(0, 0, radius - 3), HEX_GLOW, 3) + runes, y_scale=0.3)


def summoning(frame):
    """Witch-fire leaps from a magic circle at the summoner's feet and leaves as wisps."""
    circle = magic_circle((62, 88, 92)[frame], 14 * frame) if frame < 3 else ""
    inner = place(fill(FLAMES, "#e9b8ff"), 0, 3, 0, -0.7, 0.68) + place(fill(FLAMES, "#fff"), 0, 6, 0, 0.42, 0.4)
    flames = form(FLAMES, HEX_FIRE, 6, inner)
    blaze = (
        place(flames, scale=0.6, y_scale=0.45) + place(bang(3, 8, 34, (HEX_GLOW, "#fff"), 0), 0, -12),
        flames,
        place(flames, scale=-0.85, y_scale=0.62),
        "",
    )[frame]
    sky = (-170, -10)
    wisps = scatter(4, 6, (0, 0, 94, 102)[frame], (0, 0, 1.1, 0.75)[frame], (-155, -25))
    smoke = scatter(7, 9, (0, 0, 62, 70)[frame], (0, 0, 22, 19)[frame], (-195, 15))
    glints = scatter(12, 7, (58, 90, 88, 92)[frame], (7, 10, 9, 7)[frame], sky)
    scene = circle + place(cloud(smoke, HEX_SMOKE), 0, -8) + blaze
    scene += "".join(place(form(WISP, HEX_FIRE, 3, ink=2.2), bit.x, bit.y, 0, bit.size) for bit in wisps)
    return place(scene + "".join(twinkle(bit.x, bit.y, bit.size, HEX_GLOW, 1) for bit in glints), 0, 26)


def confetti(frame):
    """A pale slip of paper that swings from side to side and turns over, with a curl of streamer behind it."""
    phase = 2 * math.pi * frame / 20
    face = math.cos(2 * phase + 0.6)
    height = 2.5 + 7.5 * abs(face)
    slip = f"M-16 {-height}q16 {6 * face} 32 0v{2 * height}q-16 {6 * face} -32 0z"
    paper = form(slip, ("#fff", "#d0d0d0", "#fff") if face > 0 else ("#d6d6d6", "#aaa", "#eee"), 2.5, ink=1.6)
    coil = polygon((k - 12, 4.5 * math.sin(k / 2.6 + 3 * phase)) for k in range(25)).removesuffix("z")
    swing, lag = math.sin(phase), math.sin(phase - 2.2)
    streamer = place(rod(coil, "#f2f2f2", 3.2, 1.1), 48 * lag, -7 - 6 * lag * lag, 70 - 35 * lag, 0.9)
    return streamer + place(paper, 44 * swing, 13 - 13 * swing * swing, -32 * swing)
