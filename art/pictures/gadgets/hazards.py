"""Spikes, the thorn ball and the crumbling plank. They are pale or pale-tipped, to show under the night tint, and their
white is backlit, so that it still shines once the tint has darkened everything else."""

from brushes import at, backlit, faded, fill, inked, line, rivets, shine
from kit import INK
from shapes import box, oval
from solids import cel, flat
from tones import DARK_IRON, Tones

BURR = Tones("#ffc4d8", "#ff5c94", "#c42c80")
DRIFTWOOD = Tones("#ffffff", "#f5e2bd", "#c9a67c")


def spike(length, half):
    """A steel cone with a red point, standing on the origin and pointing right."""
    outline = f"M0 {-half}Q{length * 0.55} {-half * 0.7} {length} 0Q{length * 0.55} {half * 0.7} 0 {half}z"
    tip = fill(f"M{length - 13} -20q-5 20 0 40h20v-40z", "#ff3030")
    shade = faded(0.42, fill(f"M0 {half * 0.2}L{length} 0V20H0z", "#7f8cc8"))
    return flat(outline, "#fff", tip, shade, edge=3)


def spikes():
    behind = "".join(at(14, y, spike(38, 9)) for y in (35, 65))
    front = at(14, 22, spike(50, 12.5), turn=-4) + at(14, 78, spike(50, 12.5), turn=4) + at(14, 50, spike(57, 14))
    stripes = "".join(fill(f"M0 {y}l20-12v10l-20 12z", INK) for y in range(10, 110, 20))
    plate = cel(box(3, 3, 14, 94, 4), Tones("#fff6a8", "#ffd93b", "#e8a01c"), faded(0.85, stripes), depth=3)
    collars = "".join(cel(box(15, y - 13, 6, 26, 2), DARK_IRON, depth=1.5, edge=2.2) for y in (22, 50, 78))
    return backlit(behind, front, plate, collars, through=0.5)


def thorn_ball():
    """A burr with a mad grin. It kills out to the frame's edge, so its thorns stand close."""
    thorn = cel("M31-11Q39-4 47.7 0Q39 4 31 11z", Tones("#ffffff", "#fff8dc", "#e8d2a8"), depth=2, edge=2.4)
    thorns = "".join(at(0, 0, thorn, turn=30 * i) for i in range(12))
    stubs = "".join(at(0, 0, thorn, scale=0.95, turn=30 * i + 15) for i in range(12))
    hide = "M-36-3C-36-23-19-36 1-36C21-36 36-20 36 0C36 20 20 36-1 36C-21 36-36 19-36-3z"
    warts = fill(oval(-26, 6, 2.4) + oval(-8, -26, 2) + oval(10, -25, 2.6) + oval(28, -5, 1.8), BURR.shade)
    eyes = inked("M-23-16L-2-7C-2 6-25 7-23-16zM24-18L3-7C5 5 27 4 24-18z", "#fff", 2.2)
    eyes += fill(oval(-9, -5, 3.2) + oval(12, -6, 2.6), INK) + line("M-25-17L-1-7M26-19L2-7", INK, 3.8)
    fangs = inked("M-19 5l5 13 5-7 5 9 5-8 5 7 4-9 5 6 6-13zM-10 29l4-7 4 5 5-6 4 7z", "#fff", 1.3)
    grin = flat("M-19 8Q0 15 21 6C19 28-14 31-19 8z", "#5c1438", fangs, edge=2.4)
    gleam = shine("M-27-20Q-19-31-6-33", 3, 1)
    return backlit(at(50, 50, stubs, thorns, cel(hide, BURR, gleam, depth=6), at(0, 0, warts, eyes, grin, scale=1.06)))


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
    marks += rivets((14, 20), (195, 19), colour="#b8c0d4")
    size, tip = (1, 0.97, 0.86, 0.68, 0.46, 0.24)[frame], (0, 0.14, 0.4, 0.8, 1.5, 2.4)[frame]
    board = ""
    for outline, middle, lean in PIECES:
        piece = at(-middle, -20, cel(outline, DRIFTWOOD, marks, edge=2.4))
        sag = frame * (1.6 - abs(middle - 105) / 110)
        board += at(middle, 20 + sag, piece, scale=size, turn=lean * tip)
    if frame == 0:
        return backlit(board, through=0.5)
    splinter = inked("M-4-1L4-2L1 2z", DRIFTWOOD.base, 1.2)
    for i, x in enumerate((44, 85, 124, 165)):
        fallen = (7, 7, 10, 17, 27)[frame - 1] + i % 2 * 2
        board += at(x + frame * (i - 1.5), fallen, splinter, turn=50 * frame + 70 * i)
        board += at(x - frame, 29 + frame, splinter, scale=0.8, turn=90 * i - 40 * frame)
    return backlit(board, through=0.5)
