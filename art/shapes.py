"""Points and outlines. An outline is SVG path data; `brushes` and `solids` paint it."""

import math


def polar(degrees, radius, x=0, y=0):
    """The point at that angle, clockwise from the right, and distance from (x, y)."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def point(xy):
    return f"{xy[0]:.2f} {xy[1]:.2f}"


def polyline(points):
    return "M" + "L".join(map(point, points))


def polygon(corners):
    return polyline(corners) + "z"


def rounded(corners, share=0.2):
    """A polygon whose corners are cut round by a share of each side."""

    def towards(corner, other):
        return point([a + (b - a) * share for a, b in zip(corner, other)])

    neighbours = zip(corners[-1:] + corners[:-1], corners, corners[1:] + corners[:1])
    bends = (f"{towards(c, before)}Q{point(c)} {towards(c, after)}" for before, c, after in neighbours)
    return "M" + "L".join(bends) + "z"


def oval(x, y, rx, ry=None):
    """An ellipse around (x, y)."""
    arc = f"a{rx:.2f} {ry or rx:.2f} 0 1 1"
    return f"M{x - rx:.2f} {y:.2f}{arc} {2 * rx:.2f} 0{arc} {-2 * rx:.2f} 0z"


def box(left, top, width, height, r=0):
    """A rectangle with corners of radius r."""
    w, h = width - 2 * r, height - 2 * r
    return f"M{left + r} {top}h{w}q{r} 0 {r} {r}v{h}q0 {r} {-r} {r}h{-w}q{-r} 0 {-r} {-r}v{-h}q0 {-r} {r} {-r}z"


def _star_corners(radius, tips, waist):
    return [polar(180 * i / tips - 90, radius * (waist if i % 2 else 1)) for i in range(2 * tips)]


def star(radius, tips=5, waist=0.52):
    """A star about the origin, with one tip straight up."""
    return polygon(_star_corners(radius, tips, waist))


def soft_star(radius, tips=5, waist=0.54, share=0.2):
    """A star with rounded corners."""
    return rounded(_star_corners(radius, tips, waist), share)


def sunburst(radius, beams):
    """Beams round the origin, as wide as the gaps between them."""
    return "".join(
        polygon([(0, 0), *(polar((i + side) * 360 / beams - 90, radius) for side in (-0.25, 0.25))])
        for i in range(beams)
    )
