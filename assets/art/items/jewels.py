"""The jewels that lie on the board, and their flight to the counter."""
import math

from art.items import shapes
from art.items.currency import COIN
from art.items.glyphs import glyph
from art.items.paint import (ICE, ITEM, RUBY, VIOLET, fade, gleam, glint, halo, icon, icon_sheet, line_of, shadow_of,
                             solid, stroke)
from art.items.shapes import polar, polygon, turns
from art.palette import WHITE, lighter
from art.svg import circle, group, path, placed

FLIGHT_FRAMES = 16
TOPAZ = (COIN, [polar(44, angle) for angle in turns(6)])
AQUAMARINE = (ICE, [(0, -45), (26, -24), (36, 0), (26, 24), (0, 45), (-26, 24), (-36, 0), (-26, -24)])
GARNET = (RUBY, [(-18, -41), (18, -41), (34, -25), (34, 25), (18, 41), (-18, 41), (-34, 25), (-34, -25)])


def jewel(color, corners, light_angle=-40):
    """A table cut: each facet is lit by how squarely it faces the light."""
    table = [(x * 0.55, y * 0.55 - 2) for x, y in corners]
    facets = []
    for index, (x, y) in enumerate(corners):
        before = corners[index - 1]
        light = math.cos(math.atan2(x + before[0], -y - before[1]) - math.radians(light_angle))
        tone = lighter(color, 0.65 * light) if light > 0 else shadow_of(color, -0.35 * light)
        facets.append(path(polygon(before, (x, y), table[index], table[index - 1]), tone, stroke=tone, stroke_width=0.6))
    top = path(polygon(*table), fade(color, lighter(color, 0.55)), stroke=lighter(color, 0.75), stroke_width=1.6)
    return stroke(polygon(*corners), line_of(color), 6) + "".join(facets) + top + glint(-15, -19, 13)


def hidden_jewel():
    """Marks a cell without giving away which jewel it holds."""
    orb = solid(shapes.regular(8, 44, 6, 22.5), lighter(VIOLET, 0.15), gleam(-20, -24, 10, 4), edge=WHITE)
    return orb + placed(0, -2, glyph("?", WHITE, 14, 4, line_of(VIOLET)), scale=0.68)


def flight(color, corners):
    for angle in turns(FLIGHT_FRAMES):
        width = 0.3 + 0.7 * abs(math.cos(math.radians(angle)))
        spinning = group(jewel(color, corners, 2 * angle - 40), transform=f"scale({0.76 * width:.3f} .76)")
        yield circle(0, 0, 50, halo(lighter(color))) + spinning + glint(*polar(37, angle), 11)


def files():
    yield "images/in_item.png", icon_sheet(80, 4, [hidden_jewel(), jewel(*TOPAZ), jewel(*AQUAMARINE), jewel(*GARNET)])
    yield ITEM.format("jewel"), icon(64, jewel(*TOPAZ))
    for index, kind in enumerate((TOPAZ, AQUAMARINE)):
        yield f"images/flyquestioneff_{index}.png", icon_sheet(64, 4, flight(*kind), shadow=False)
