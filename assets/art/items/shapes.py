"""Outlines (SVG path data) around the origin, y downwards. Angles are degrees, clockwise from the top."""
import math


def polar(radius, angle):
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def turns(count, start=0):
    """`count` angles spread evenly over a full turn."""
    return [start + 360 * index / count for index in range(count)]


def oval(radius_x, radius_y, x=0, y=0):
    arc = f"a{radius_x:.4g} {radius_y:.4g} 0 1 1"
    return f"M{x - radius_x:.2f} {y:.2f}{arc} {2 * radius_x:.4g} 0{arc} {-2 * radius_x:.4g} 0Z"


def disc(radius, x=0, y=0):
    return oval(radius, radius, x, y)


def polygon(*corners, rounding=0):
    """`rounding` is how far along its two sides each corner's curve reaches."""
    def towards(corner, neighbour):
        share = min(0.5, rounding / math.dist(corner, neighbour))
        return "{:.2f} {:.2f}".format(*(a + (b - a) * share for a, b in zip(corner, neighbour)))

    curves = (f"{towards(corner, corners[index - 1])}Q{corner[0]:.2f} {corner[1]:.2f} "
              f"{towards(corner, corners[(index + 1) % len(corners)])}" for index, corner in enumerate(corners))
    return "M" + "L".join(curves) + "Z"


def box(left, top, width, height, rounding=4):
    right, bottom = left + width, top + height
    return polygon((left, top), (right, top), (right, bottom), (left, bottom), rounding=rounding)


def regular(sides, radius, rounding=0, start=0):
    return polygon(*(polar(radius, angle) for angle in turns(sides, start)), rounding=rounding)


def star(points, outer, inner, rounding=0):
    corners = (polar(inner if index % 2 else outer, angle) for index, angle in enumerate(turns(2 * points)))
    return polygon(*corners, rounding=rounding)


def cog(teeth, outer, inner, rounding=2):
    pitch = 360 / teeth
    tooth = ((inner, -0.3), (outer, -0.19), (outer, 0.19), (inner, 0.3))
    corners = (polar(radius, angle + share * pitch) for angle in turns(teeth) for radius, share in tooth)
    return polygon(*corners, rounding=rounding)


def twinkle(radius, x=0, y=0, waist=0.14):
    """A four-pointed glint with hollow sides."""
    def at(distance, angle):
        dx, dy = polar(distance, angle)
        return f"{x + dx:.2f} {y + dy:.2f}"

    return f"M{at(radius, 0)}" + "".join(f"Q{at(radius * waist, a + 45)} {at(radius, a + 90)}" for a in turns(4)) + "Z"


HEART = "M0 41C-12 33-44 13-44-13C-44-41-11-46 0-23C11-46 44-41 44-13C44 13 12 33 0 41Z"
SHIELD = "M0-43C12-36 24-33 37-33C39 6 30 31 0 45C-30 31-39 6-37-33C-24-33-12-36 0-43Z"
