"""The demon: a smug, goat-legged showman who conjures monsters out of the fire in his palm."""

from brushes import at, fill, group, line, mirrored, pivot
from kit import INK
from shapes import oval
from solids import flat, shaded

from .magic import flame, flare
from .pen import GOLD, TONGUE, TOOTH, eye, far, fist, hose, mouth, stick, teeth
from .rig import Kind, Leg

KIND = Kind("Demon", 115, 150, inset=4, speed=1.6, night_eyes="#ffe9a0", summons=True)

SKIN, DARK_SKIN, FLEECE, MEMBRANE, HORN = "#f04a45", "#b52a45", "#6a4688", "#9a45b5", "#ffeec2"
HELLFIRE = ("#b04dff", "#ec8cff", "#ffffff")

HOOF = group(
    shaded("M-5-9h10l5 9h-16z", GOLD, line("M4 0l-1-4", INK, 1.4), depth=2),
    flat("M-5-15l-4 8l5-1l3 3l3-4l5 1l-2-7", FLEECE, edge=2.2),
)
LEG = Leg(FLEECE, (17, 8), HOOF, heel=6, toe=10, ankle=11, knee=4)

TAIL = stick("M-12-42c-14 8-26 4-25-10", SKIN, 3) + shaded("M-37-49l-7 1l5-14l9 11z", SKIN, depth=2, edge=2.3)
WING = group(
    shaded("M0 0l-9-28l-10-8c-9 9-14 24-13 40q5-7 10-2q5-6 10 2q5-6 12-4z", MEMBRANE,
           line("M-18-34q-5 18-4 36m4-36q6 18 6 38", INK, 1.5), depth=4),
    teeth("M-21-35l-1-7l6 6z"),
)
BODY = group(
    shaded("M-22-80c2-12 40-13 43 0c1 9-3 13-2 21c2 14-8 19-19 19s-19-5-18-18c0-8-5-13-4-22z", SKIN,
           fill(oval(6, -54, 11, 11), "#ff9670"), line("M-6-70q6 4 11 0q5 4 11-1M6-53l1 1", INK, 1.5), depth=6),
    shaded("M-19-47q19 6 38-1l-1 10l-6-1l-4 6l-6-4l-6 4l-5-5l-8 2z", FLEECE, depth=3),
    stick("M-18-47q18 6 36-1", GOLD, 2.6),
)
CURVED_HORN = shaded("M2 4c-14 0-21-13-12-28c0 10 5 15 16 17z", HORN, line("M-13-7l7-4M-7 2l5-9", "#b8935a", 1.2),
                     depth=3, edge=2.4)
HEAD = group(
    far(at(17, -113, mirrored(CURVED_HORN), scale=0.9)),
    shaded("M6-82q2 9 9 13q-1-6 3-13z", FLEECE, depth=2, edge=2.2),
    shaded("M-11-104c0-11 9-15 18-15c11 0 18 6 18 16c3 5 3 10 0 14c-3 7-9 9-15 9c-13 0-21-10-21-24z", SKIN,
           fill("M-2-121l11 11l8-11z", FLEECE)),
    shaded("M-8-103q-7-1-14-5c1 9 6 14 15 14", SKIN, depth=2, edge=2.3),
    at(-5, -113, CURVED_HORN),
    eye(19, -102, 4.6, 5.4, skin=DARK_SKIN, lid=0.3, slant=-22),
    eye(5.5, -101.5, 6.6, 6.6, skin=DARK_SKIN, lid=0.3, slant=22, iris="#ffb21f", pupil=0.32),
    line("M-3-110l14 6m5-1l8-6", INK, 3),
)
GRIN = flat("M-2-94q13 6 26 0c-3 12-21 13-26 0z", TOOTH, line("M0-92l4 6l3-5l4 7l3-7l3 6l4-8", INK, 1.2), edge=2)
LAUGH = mouth("M-2-94q13 4 26 0c-2 17-22 18-26 0z", fill(oval(11, -82, 6, 4), TONGUE),
              teeth("M2-95l3 7l3-6zM15-94l3 6l3-7z"))


def arm(shoulder, hand, bend):
    return shaded(hose(shoulder, hand, bend, (13, 8)), SKIN, depth=4) + fist(*hand, SKIN)


def draw(pose):
    bob, rise = pose.bounce(1.7), pose.summon
    palm = (38 + pose.swing(1), -66 + pose.bounce(1.5, 0.1) - 28 * rise)
    hand = (-23 - pose.swing(8) * (1 - rise) - 14 * rise, -50 - 40 * rise)
    fire = at(0, -8, flame(pose, rise, HELLFIRE), scale=0.55 + 0.35 * rise)
    return LEG.pair(pose, -8, 6, -40 + bob) + at(
        0, bob,
        pivot(pose.swing(7, 0.25) - 22, -12, -42, TAIL),
        at(-14, -71, WING, turn=pose.bounce(5, 0.15) + 3 + 10 * rise),
        arm((14, -78), palm, -12), BODY, arm((-16, -77), hand, -9),
        pivot(pose.bounce(1.5, 0.1) - 10 * rise, 4, -84, HEAD, LAUGH if rise else GRIN),
        at(*palm, fire, at(0, -17, flare(rise, 15, HELLFIRE[1]))),
    )
