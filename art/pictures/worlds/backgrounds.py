"""The two full-screen backgrounds, 960 by 640: pale, since blue text is written straight on them."""

from brushes import at, faded, fill, glow, line, ramp, shine
from shapes import oval

from .scenery import cloud, land, oak, peak, pine, scatter, swell

WIDTH, HEIGHT = 960, 640
SCREEN = f"M0 0H{WIDTH}V{HEIGHT}H0z"


def hill(y, height, crests, phase, colours, *groves):
    """A rolling hill; a grove is a plant and the (x, scale) of each one standing on the hill."""
    level, crest = swell(WIDTH, y, height, crests, phase)
    plants = "".join(scatter(plant, *((x, level(x) + 3, scale) for x, scale in places)) for plant, places in groves)
    return plants + ramp(land(WIDTH, y, height, crests, phase, HEIGHT + 10), *colours) + shine(crest, 3, 0.35)


def invader(colour, stripe):
    """A hatch far off under its parachute."""
    return (
        line("M-30 0L0 34 30 0M-10 0L0 34 10 0", colour, 1.3)
        + fill("M-31 1C-32-36 32-36 31 1q-10-7-21 0-10-7-20 0-11-7-21 0z", colour)
        + fill("M0-27Q-11-18-10 1 0-6 10 1 11-18 0-27z", stripe)
        + fill("M-10 42c0-12 20-12 20 0q7 10 2 16h-24q-5-6 2-16z", colour)
    )


def sun(x, y):
    beams = "".join(at(x, y, fill("M0 0L-70-1100H70z", "#fff", 0.09), turn=turn) for turn in range(5, 360, 20))
    return (
        beams + glow(x, y, 330, "#fffbe0", 0.9) + fill(oval(x, y, 62), "#fffef2", 0.5) + fill(oval(x, y, 48), "#fffef6")
    )


def valley():
    """Morning over the forest."""
    clouds = scatter(cloud("#fff", "#e4f2ff"), (-40, 150, 1.25), (400, 30, -0.75), (690, 60, 1.1), (1040, 210, -0.9),
                     (430, 220, 0.6))
    far = scatter(peak("#c6e6f7", "#b0d4f2", "#fbfeff"), (330, 490, 0.6), (620, 490, -0.52), (960, 490, 0.7))
    near = scatter(peak("#b8def5", "#9cc6ee", "#fff"), (110, 510, 0.88), (800, 510, -0.8))
    firs = [(x, 0.34 + x * 7 % 11 / 50) for x in range(0, WIDTH, 23) if not 380 < x < 600 and x % 5]
    return (
        ramp(SCREEN, "#9ad8fb", "#cff1fb", "#fffbdc", "#fffbdc") + sun(480, 400) + faded(0.85, clouds) + far + near
        + faded(0.55, scatter(invader("#b8a4ec", "#f0ffd0"), (232, 190, 0.8), (676, 236, 0.55), (884, 170, 0.42)))
        + hill(440, 14, 2, 2.6, ("#b4ead8", "#e4fbe0"), (pine("#a8e2d6", "#96d6d2"), firs))
        + hill(492, 14, 1, 0.9, ("#bcefbc", "#e6fbcc"),
               (oak("#b4ecb0", "#9adeac", "#a4ccac"), ((150, 0.8), (204, -0.55), (760, -0.7))),
               (pine("#9ee0b8", "#8ad2b4"), ((36, 1.35), (88, 0.95), (850, 1), (916, 1.45))))
        + hill(570, 12, 2, 4, ("#cdf4b0", "#e2f9c0"))
        + meadow_flowers()
    )


def meadow_flowers():
    daisy = "".join(at(0, 0, fill(oval(0, -5, 3.2, 4), "#fff"), turn=72 * i) for i in range(5))
    daisy += fill(oval(0, 0, 2.8), "#ffe37a")
    grass = line("M0 0l-6-9M2 0v-13M4 0l7-9", "#b0e4a0", 2.5)
    return (
        scatter(daisy, (44, 606, 1), (78, 622, 0.7), (250, 612, 0.8), (690, 618, 0.8), (724, 600, 0.6))
        + scatter(grass, (140, 610, 1), (330, 626, 1), (560, 606, 0.8), (640, 630, 1))
    )


def raid():
    """A golden sky full of parachutes, open in the middle for the title."""
    clouds = scatter(cloud("#fffdf4", "#ffead8"), (-60, 30, 1.3), (1010, 90, -1.2), (30, 310, 0.8), (930, 340, -0.7))
    invaders = scatter(invader("#d4b0ec", "#fbffd8"), (110, 230, 1.25), (214, 92, 0.7), (850, 260, 1), (760, 70, 0.6),
                       (40, 400, 0.5))
    peaks = scatter(peak("#fbe0d4", "#f2ccd0", "#fffaf0"), (70, 620, 0.62), (290, 620, -0.4), (690, 620, 0.36),
                    (900, 620, -0.58))
    firs = [(x, 0.3 + x * 7 % 11 / 45) for x in range(0, WIDTH, 26) if not 130 < x < 830]
    return (
        ramp(SCREEN, "#a8dcfc", "#dcf2f8", "#fff4d4", "#ffe8b8", "#ffdca8") + glow(480, 290, 430, "#fffdf0", 0.9)
        + faded(0.9, clouds)
        + faded(0.75, invaders) + peaks
        + hill(574, 9, 2, 1, ("#e4f0b8", "#f4f8d0"), (pine("#d4e8b8", "#c2deb4"), firs))
        + hill(612, 7, 1, 3, ("#dcf2b0", "#eaf8c4"))
    )
