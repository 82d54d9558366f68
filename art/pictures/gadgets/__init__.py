"""The machines, hazards and prizes that stand in levels and courses."""

import kit

from . import bird, gloves, hazards, machines, runner_gear

# File, frame width and height, frames, and what draws a frame.
STRIPS = (
    ("boxer_strip3.png", 150, 90, 3, gloves.boxer),
    ("punch_strip4.png", 215, 80, 4, gloves.punch),
    ("GravityChanger_strip3.png", 100, 185, 3, machines.gravity_changer),
    ("Faster_strip3.png", 130, 100, 3, machines.speed_up),
    ("cannon_strip5.png", 140, 110, 5, machines.cannon),
    ("crush_strip6.png", 210, 40, 6, hazards.plank),
    ("badBird_strip5.png", 153, 140, 5, bird.bird),
    ("coin_strip8.png", 160, 160, 8, runner_gear.coin),
)


def render():
    for name, width, height, count, draw in STRIPS:
        kit.strip(name, width, height, [draw(frame) for frame in range(count)])
    kit.picture("piki.png", 75, 100, hazards.spikes())
    kit.picture("koluchka.png", 100, 100, hazards.thorn_ball())
    kit.picture("sisi.png", 180, 160, runner_gear.parachute())
