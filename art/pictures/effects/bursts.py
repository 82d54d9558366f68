"""Small bursts: the hatch's slime, a monster's last puff and the weapons' impacts."""

from brushes import at, fill, inked, line
from kit import INK
from shapes import oval
from solids import cel
from tones import CANVAS, SLIME, Tones

from .matter import bang, cloud, drop, gold_star, scatter, splat, streak, thrown

SMOKE = Tones("#ffffff", "#f7f3ff", "#bfb2e0")
PULP = Tones("#ffb3b0", "#ff5468", "#d62a52")

SLIME_SPURT = (
    "M-12 2C-16-8-26-18-38-17C-40-12-48-13-47-20C-45-29-32-27-25-24C-21-23-20-26-23-31C-26-36-34-39-33-45"
    "C-31-52-23-48-23-43C-21-36-14-33-12-38C-10-44-17-52-13-56C-8-60-6-53-6-49C-5-43 0-42 2-48C4-56 0-62 3-71"
    "C7-83 24-78 20-68C17-62 12-60 11-50C11-42 17-40 20-45C22-51 28-54 30-49C31-44 24-42 23-36C23-31 29-31 33-35"
    "C40-44 54-42 54-33C53-26 45-27 42-28C34-27 27-21 27-17C28-13 36-16 37-11C37-6 30-8 25-7C19-5 16-2 13 3"
    "Q9-5 5 1Q1 9-3 0Q-7-6-12 2z"
)
SLIME_TORN = (
    "M-47-34C-56-34-55-45-47-44C-40-43-36-38-31-43C-27-48-36-56-30-61C-23-64-22-55-20-51C-17-46-11-49-9-46"
    "C-8-41-17-41-22-38C-32-31-38-36-47-34z"
    "M-1-52C6-60 0-72 4-84C8-98 26-93 22-81C19-74 12-70 13-61C15-54 22-61 26-58C29-53 20-50 14-50C8-49-4-45-1-52z"
    "M30-38C36-39 40-45 44-50C52-58 63-49 57-42C52-38 45-41 42-35C41-31 48-27 44-24C39-22 38-30 31-32Q27-35 30-38z"
)


def splash(frame):
    """Slime that spurts up and forwards out of the hatch, and tears into drops."""
    fan = (-158, -26)
    drops = scatter(3, 8, (54, 106, 112, 116)[frame], (4, 5, 7, 5)[frame], fan)
    spray = scatter(8, 5, (0, 0, 36, 80)[frame], (0, 0, 4, 5.5)[frame], fan)
    bubbles = "".join(line(oval(*spot), SLIME.light, 1.3) for spot in ((-6, -20, 3.4), (9, -28, 2.2), (6, -11, 1.6)))
    spurt = cel(SLIME_SPURT, SLIME, bubbles, depth=3.5, edge=2.2)
    torn = cel(SLIME_TORN, SLIME, depth=3, edge=2.2)
    body = (at(0, 0, spurt, scale=0.8, y_scale=0.62), at(0, 0, spurt, scale=1.3), torn, "")
    return at(-12, 36, thrown(drop(SLIME), drops + spray) + body[frame], turn=12)


def knocked_out_face():
    eyes = line("M-13-10l8 8m0-8l-8 8M5-11l8 8m0-8l-8 8", INK, 2.8)
    tongue = inked("M0 7v6c0 7 9 7 9 0v-7z", "#ff7d9c", 1.8)
    return eyes + tongue + line("M-9 9q9-5 20-2", INK, 2.4)


def death_puff(frame):
    if frame == 0:
        return bang(4, 9, 36, ("#ffe14d", "#fff"))
    age = frame - 1
    balls = scatter(5, 8, (17, 24, 28, 33, 37, 40, 42)[age], (16, 20, 19, 15, 11, 7, 3.6)[age])
    smoke = cloud(balls, SMOKE, (20, 27, 26, 20, 0, 0, 0)[age])
    wisps = cloud(scatter(9, 4, 5 * age - 8, (0, 0, 0, 0, 8, 5.5, 3)[age]), SMOKE)
    face = at(0, -age / 2, knocked_out_face(), scale=(0.8, 1.1, 1.1, 0.85)[age], turn=5 * age - 10) if age < 4 else ""
    stars = scatter(2, 3, (30, 37, 40, 41, 42, 43, 44)[age], (5, 8, 8, 8, 7, 6, 4)[age], (-200, 20))
    return smoke + wisps + face + thrown(gold_star, stars, 25 * age)


def anvil_impact(frame):
    """A clang, a ring of dust and the stars that the victim sees."""
    clang = bang(7, 10, (52, 72, 44)[frame], ("#ff9a2b", "#ffe14d", "#fff")) if frame < 3 else ""
    dust = cloud(scatter(12, 10, (0, 32, 42, 50, 56, 60)[frame], (0, 17, 20, 16, 10, 5)[frame]), CANVAS)
    sparks = scatter(6, 11, (64, 72, 73, 73, 73, 73)[frame], (20, 26, 22, 12, 0, 0)[frame])
    stars = scatter(21, 5, (0, 42, 52, 58, 62, 66)[frame], (0, 11, 15, 14, 11, 7)[frame])
    return thrown(streak("#fff"), sparks) + dust + clang + thrown(gold_star, stars, 28 * frame)


def rind(size):
    """A broken piece of watermelon, skin to the right."""
    outline = "M3-11Q14 0 3 11L-3 7-2 4-9 1-4-3-5-6z"
    skin = line("M0-11Q10 0 0 11", "#f2ffd0", 3) + line("M3-11Q14 0 3 11", "#3fae45", 6)
    piece = cel(outline, PULP, skin + fill(oval(-1, -1, 1.6, 1), INK), depth=1.5, edge=2)
    return at(0, 0, piece, scale=size / 11)


def pip(size):
    return at(0, 0, fill("M-4 0Q3-4 3.5 0Q3 4-4 0z", INK), scale=size / 3.5)


def melon_impact(frame):
    blot = ""
    if frame < 3:
        radius, waist = ((33, 0.62), (46, 0.48), (40, 0.24))[frame]
        blot = cel(splat(4, 9, radius, waist), PULP, fill(splat(1, 6, radius * waist * 0.8, 0.6), "#ff8b8b"),
                   depth=3, edge=2.4)
    juice = scatter(11, 10, (0, 0, 42, 43, 44, 46)[frame], (0, 0, 3.6, 4.6, 3.6, 2.2)[frame])
    mush = scatter(14, 6, (0, 0, 0, 19, 26, 31)[frame], (0, 0, 0, 5.5, 3.8, 2.2)[frame])
    pips = scatter(17, 7, (11, 19, 26, 32, 38, 42)[frame], (3.4, 3.6, 3.4, 3.2, 3, 2.4)[frame])
    pieces = scatter(23, 5, (21, 30, 34, 37, 39, 42)[frame], (15, 14, 13, 12, 9.5, 6)[frame])
    return blot + thrown(drop(PULP), juice + mush) + thrown(pip, pips) + thrown(rind, pieces, 24 * frame)
