"""Fire, and the light of a summoning."""

import math

from .pen import WHITE, flat, glow, group, lit, move, oval, patch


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
    cores = (move(0, 0, patch(tongues, colour), scale=size) for colour, size in zip(inner, (0.72, 0.42)))
    return flat(tongues, outer, *cores, outline=2.2)


def flare(share, radius, colour):
    """A star about the origin that swells with the summoning's `share` and throws off sparks."""
    if not share:
        return ""
    reach = radius * share
    star = "M0-1Q.14-.14 1 0Q.14.14 0 1Q-.14.14-1 0Q-.14-.14 0-1z"
    sparks = (
        move(reach * math.cos(angle), reach * math.sin(angle), patch(star, lit(colour)), scale=3.5 * share)
        for angle in (math.tau * (spark / 5 + share) for spark in range(5))
    )
    return group(
        glow(oval(0, 0, reach * 0.75), colour),
        move(0, 0, patch(star, lit(colour)), angle=45 + 90 * share, scale=reach * 0.9),
        move(0, 0, patch(star, lit(WHITE)), angle=90 * share, scale=reach),
        *sparks,
    )
