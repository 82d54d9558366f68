"""The walk that all monsters share. A monster is drawn facing right, with the origin on the ground below its middle."""

import math
from dataclasses import dataclass

from brushes import at
from solids import shaded

from .pen import far, hose

WALK_FRAMES = 12
SUMMONING = (0.35, 0.75, 1.0, 0.9)
TICKS_PER_FRAME = 2
LEAST_REACH = 10.5
"""The slowest monsters overstep a little, or their walk would not read as one."""
OPEN_STANCE = 0.5
"""The phase that a strip starts at: both feet show, so the first frame also serves as a portrait."""


@dataclass(frozen=True)
class Pose:
    phase: float
    """The share of the stride that has passed; the near heel strikes at 0 and the far one at a half."""
    reach: float
    """How far a foot gets ahead of its hip, and behind it."""
    summon: float = 0.0
    """How far a summoning has got."""

    def swing(self, amount, lag=0.0):
        """Once a stride: `amount` when the near foot is ahead. What follows through has a lag."""
        return amount * math.cos(math.tau * (self.phase - lag))

    def bounce(self, amount, lag=0.0):
        """Once a step: `amount` when the weight comes down."""
        return amount * math.cos(2 * math.tau * (self.phase - lag - 0.06))


@dataclass(frozen=True)
class Kind:
    name: str
    width: int
    height: int
    inset: int
    """How far above the frame's bottom the ground is."""
    speed: float
    """Units a tick in the game: the stride is cut to it, so that planted feet do not slide."""
    night_eyes: str | None = None
    """The colour of the eyes at night; without one the monster has a single look."""
    summons: bool = False

    def poses(self):
        """A summoner's walk wraps as soon as its last frame shows, so that frame repeats the first."""
        cycle = WALK_FRAMES - 1 if self.summons else WALK_FRAMES
        reach = max(self.speed * TICKS_PER_FRAME * cycle / 4, LEAST_REACH)
        walk = [Pose((OPEN_STANCE + frame % cycle / cycle) % 1, reach) for frame in range(WALK_FRAMES)]
        return walk + [Pose(OPEN_STANCE, reach, share) for share in SUMMONING if self.summons]


@dataclass(frozen=True)
class Leg:
    colour: str
    widths: tuple[float, float]
    foot: str
    """Drawn with the origin on the sole, below the ankle."""
    heel: float
    toe: float
    ankle: float = 6
    lift: float = 7
    knee: float = 3
    """How far the knee bows forward; backward if negative."""
    roll: float = 22
    """How many degrees the foot tips."""
    markings: str = ""
    """Drawn on the shank, with the origin at the ankle."""

    def draw(self, pose, hip, track, lag):
        """The leg from a hip to a foot that swings about x = `track`, `lag` of a stride behind the near one."""
        phase = (pose.phase - lag) % 1
        if phase < 0.5:
            ahead, raised = 1 - 4 * phase, 0
            tip = -max(0, 1 - phase / 0.12) * 0.7 + max(0, (phase - 0.34) / 0.16)
        else:
            flight = 2 * phase - 1
            ahead, raised = -math.cos(math.pi * flight), math.sin(math.pi * flight)
            tip = 0.15 + 0.85 * math.cos(math.pi * flight)
        angle = math.radians(tip * self.roll)
        x = track + ahead * pose.reach
        y = -raised * self.lift - max(self.toe * math.sin(angle), -self.heel * math.sin(angle))
        ankle = (x + self.ankle * math.sin(angle), y - self.ankle * math.cos(angle))
        shank = hose(hip, ankle, self.knee * (1 + 1.2 * raised), self.widths)
        lean = math.degrees(math.atan2(hip[0] - ankle[0], ankle[1] - hip[1]))
        leg = shaded(shank, self.colour, at(*ankle, self.markings, turn=lean), depth=self.widths[1] * 0.4)
        return leg + at(x, y, self.foot, turn=tip * self.roll)

    def pair(self, pose, near_x, far_x, hip_y, lag=0.0):
        """Both legs, half a stride apart. The feet tread closer together than the hips, so that both steps show."""
        inward = (far_x - near_x) * 0.3
        far_leg = self.draw(pose, (far_x, hip_y), far_x - inward, lag + 0.5)
        return far(far_leg) + self.draw(pose, (near_x, hip_y), near_x + inward, lag)
