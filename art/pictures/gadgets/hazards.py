"""Spikes, the thorn ball and the crumbling plank. They are pale or pale-tipped, to show under the night tint."""

from cel import IRON, clipped, faded, fill, form, line, oval, place, polar, rivet, slab
from kit import INK

BURR = ("#c85ad6", "#8235a8", "#f5b3f7")
DRIFTWOOD = ("#f5e2bd", "#c9a67c", "#fffaea")


def spike(length, half):
    """A steel cone with a red point, standing on the origin and pointing right."""
    outline = f"M0 {-half}Q{length * 0.55} {-half * 0.7} {length} 0Q{length * 0.55} {half * 0.7} 0 {half}z"
    tip = fill(f"M{length - 15} -20q-5 20 0 40h20v-40z", "#ff4b45")
    shade = faded(fill(f"M0 {half * 0.2}L{length} 0V20H0z", "#3f4a8a"), 0.42)
    gleam = line(f"M6 {-half * 0.5}L{length * 0.55} {-half * 0.28}", "#fff", 2.6)
    return fill(outline, "#e6eef8") + clipped(tip + shade + gleam, outline) + line(outline, INK, 3)


def spikes():
    behind = "".join(place(spike(38, 9), 14, y) for y in (35, 65))
    front = place(spike(50, 12.5), 14, 22, -4) + place(spike(50, 12.5), 14, 78, 4) + place(spike(57, 14), 14, 50)
    stripes = "".join(fill(f"M0 {y}l20-12v10l-20 12z", INK) for y in range(10, 110, 20))
    plate = form(slab(3, 3, 14, 94, 4), ("#ffd93b", "#e8a01c", "#fff6a8"), 3, faded(stripes, 0.85))
    collars = "".join(form(slab(15, y - 13, 6, 26, 2), IRON, 1.5, ink=2.2) for y in (22, 50, 78))
    return behind + front + plate + collars


def thorn_ball():
    """A burr with a mad grin."""
    thorn = form("M0-8Q10-4 22 1Q10 3 0 8z", ("#fff8dc", "#d9bf94", "#fff"), 2.5, ink=2.4)
    short = "".join(place(thorn, *polar(20 + 40 * i, 27), 20 + 40 * i, 0.68) for i in range(9))
    long = "".join(place(thorn, *polar(40 * i, 25.5), 40 * i, 1, 1.25) for i in range(9))
    hide = "M-33-3C-34-22-18-34 1-33C20-34 34-19 33 0C34 19 19 34-1 33C-20 33-33 18-33-3z"
    warts = "".join(fill(oval(*at), BURR[1]) for at in ((-24, 6, 2.4), (-8, -26, 2), (10, -25, 2.6), (26, -9, 1.8)))
    eyes = fill("M-22-15L-2-7C-2 4-23 5-22-15zM23-17L3-7C5 3 25 2 23-17z", "#fff8a0", 2.2)
    eyes += fill(oval(-9, -5, 3.2) + oval(12, -6, 2.6), INK) + line("M-25-17L-1-7M26-19L2-7", INK, 3.8)
    mouth = "M-19 8Q0 15 21 6C19 28-14 31-19 8z"
    fangs = fill("M-19 5l5 13 5-7 5 9 5-8 5 7 4-9 5 6 6-13zM-10 29l4-7 4 5 5-6 4 7z", "#fff", 1.3)
    grin = fill(mouth, "#5c1438") + clipped(fangs, mouth) + line(mouth, INK, 2.4)
    body = place(form(hide, BURR, 6, warts) + eyes + grin, scale=0.94)
    return place(short + long + body, 50, 50)


# The plank's pieces from left to right: outline, middle, and how far it tips as it falls.
PIECES = (
    ("M8 8H44L40 15L47 21L42 31H9L4 26L8 21L4 15z", 25, 24),
    ("M44 8H84L89 16L82 23L87 32L42 31L47 21L40 15z", 65, -30),
    ("M84 8H126L120 14L127 23L122 31L87 32L82 23L89 16z", 105, 20),
    ("M126 8H164L169 17L162 22L166 32L122 31L127 23L120 14z", 145, 34),
    ("M164 8H202L206 14L201 19L206 25L201 31L166 32L162 22L169 17z", 185, -26),
)
GRAIN = "M12 16q12-2 24 0M16 24h18M52 15q14 3 28 0M54 25h14M92 24q12-3 26 0M132 14h22M174 25q10-2 22 0M176 15h10"


def plank(frame):
    """A worm-eaten board, pale because the worlds tint it, that sags, snaps and goes to splinters."""
    holes = oval(73, 23, 1.8) + oval(101, 15, 1.6) + oval(108, 17, 1.2)
    marks = line(GRAIN + oval(146, 23, 6, 3), "#a9825c", 1.4) + fill(holes, "#6b4a3a")
    marks += rivet(14, 20, 2.2, "#b8c0d4") + rivet(195, 19, 2.2, "#b8c0d4")
    size, tip = (1, 0.97, 0.86, 0.68, 0.46, 0.24)[frame], (0, 0.14, 0.4, 0.8, 1.5, 2.4)[frame]
    board = ""
    for outline, middle, lean in PIECES:
        piece = place(form(outline, DRIFTWOOD, 4, marks, 2.4), -middle, -20)
        sag = frame * (1.6 - abs(middle - 105) / 110)
        board += place(piece, middle, 20 + sag, lean * tip, size)
    if frame == 0:
        return board
    splinter = fill("M-4-1L4-2L1 2z", DRIFTWOOD[0], 1.2)
    for i, x in enumerate((44, 85, 124, 165)):
        board += place(splinter, x + frame * (i - 1.5), (7, 7, 10, 17, 27)[frame - 1] + i % 2 * 2, 50 * frame + 70 * i)
        board += place(splinter, x - frame, 29 + frame, 90 * i - 40 * frame, 0.8)
    return board
