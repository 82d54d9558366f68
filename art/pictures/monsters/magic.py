"""Fire, and the light of a summoning."""

from brushes import at, fill, group, twinkle
from shapes import oval, polar
from solids import flat

from .pen import WHITE, aura, lit


def flame(pose, lag=0.0, colours=("#ff5a1f", "#ffa826", "#fff08a")):
    """A flickering flame 30 wide and about 36 high that stands on the origin."""
    left, middle, right = (pose.bounce(2.5, lag + late) for late in (0, 0.17, 0.33))
    sway = pose.swing(3, lag)
    tongues = (
        f"M0 2C-14 2-18-8 {-15 + sway / 2:.1f} {-22 + left:.1f}Q-12-16-8-16"
        f"C-9-24 0-26 {-4 + sway:.1f} {-35 + middle:.1f}C6-30 8-23 7-17"
        f"Q11-18 {11 - sway / 2:.1f} {-25 + right:.1f}C18-14 16 2 0 2z"
    )
    outer, *inner = map(lit, colours)
    cores = (at(0, 0, fill(tongues, colour), scale=size) for colour, size in zip(inner, (0.72, 0.42)))
    return flat(tongues, outer, *cores, edge=2.2)


def flare(share, radius, colour):
    """A star about the origin that swells with the summoning's `share` and throws off sparks."""
    if not share:
        return ""
    reach = radius * share
    sparks = (twinkle(*polar(360 * (spark / 5 + share), reach), 3.5 * share, lit(colour)) for spark in range(5))
    return group(
        aura(oval(0, 0, reach * 0.75), colour),
        at(0, 0, twinkle(0, 0, reach * 0.9, lit(colour)), turn=45 + 90 * share),
        at(0, 0, twinkle(0, 0, reach, lit(WHITE)), turn=90 * share),
        *sparks,
    )
