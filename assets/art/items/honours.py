"""Medals, league marks, the trophy and the crown."""
from art.items import shapes
from art.items.currency import COIN, dia, star
from art.items.glyphs import glyph
from art.items.paint import (BLUE, BRONZE, ICE, ITEM, PEARL, RUBY, SILVER, VIOLET, gleam, glint, icon, line_of, paired,
                             shadow_of, solid, stroke, sunken, tube)
from art.items.shapes import SHIELD, box, disc, polygon
from art.palette import PLUM, TEAL, WHITE, lighter
from art.svg import path, placed

PLATINUM = "#7FE3CF"


def crown(color=COIN):
    peaks = polygon((-32, 26), (-41, -19), (-18, 0), (0, -31), (18, 0), (41, -19), (32, 26), rounding=3)
    pearls = "".join(solid(disc(6, x, y), color, depth=2) for x, y in ((-39, -20), (0, -32), (39, -20)))
    ruby = solid(polygon((0, -6), (8, 5), (0, 16), (-8, 5), rounding=2), RUBY, line=1.4, depth=2)
    studs = "".join(path(disc(3, x, 28), gem) for x, gem in ((-20, BLUE), (0, TEAL), (20, BLUE)))
    return (solid(peaks, color, ruby, gleam(-27, 4, 8, 2.4, 72)) + pearls
            + solid(box(-35, 22, 70, 14, 6), color, studs, depth=3))


def trophy(color=COIN):
    handles = paired(tube("M-24-31H-38C-41-10-31-2-18 1", color, 6, 2.2))
    stem = solid("M-5 6H5C5 20 8 22 15 27H-15C-8 22-5 20-5 6Z", color, depth=1, line=2.2)
    stamp = placed(0, -15, path(shapes.star(5, 14, 7, 2), shadow_of(color, 0.35)))
    cup = solid("M-27-38H27C28-6 18 12 0 12C-18 12-28-6-27-38Z", color, stamp, gleam(-18, -17, 13, 2.8, 80))
    base = solid(box(-24, 27, 48, 16, 4), lighter(PLUM, 0.15), path(box(-12, 31, 24, 6, 2), color), depth=3)
    return handles + stem + cup + solid(box(-31, -43, 62, 8, 4), color, depth=2) + base


def medal(color, ribbon, face):
    strap = solid("M-33-46H-11L12-8H-10Z", ribbon, stroke("M-24-49L3-4", PEARL, 6), line=2.2, depth=1)
    return paired(strap) + placed(0, 11, solid(shapes.star(14, 36, 32, 4), color, sunken(disc(25), shadow_of(color, 0.14)),
                                               depth=3), face, glint(-20, -19, 8))


def place_medal(place):
    color, ribbon = ((COIN, RUBY), (SILVER, BLUE), (BRONZE, TEAL))[place - 1]
    return medal(color, ribbon, placed(0, 0, glyph(str(place), lighter(color, 0.8), 17, 4.5, line_of(color)), scale=0.47))


def wings(color, feathers):
    feather = solid("M0 0C-8 5-25 2-30-13C-18-13-6-10 0 0Z", color, line=2, depth=2.5)
    fan = ((-15, 25, -22, 0.75), (-18, 14, -4, 0.88), (-19, 2, 14, 0.95), (-20, -8, 34, 1.0))[-feathers:]
    return paired(*(placed(x, y, feather, angle=angle, scale=scale) for x, y, angle, scale in fan))


def league_mark(rank):
    """Rank 0 is the lowest. Each step changes the metal and adds an ornament, so colour is never the only sign."""
    metal, field = ((BRONZE, "#8E4524"), (SILVER, "#566A9E"), (COIN, "#D2452F"), (PLATINUM, "#127F86"),
                    ("#CDB2FF", shadow_of(VIOLET, 0.3)))[rank]
    chevrons = "".join(tube(f"M-15 {y + 5}L0 {y - 6}L15 {y + 5}", lighter(metal, 0.25), 8, 1.8)
                       for y in ((0,), (-9, 9))[min(rank, 1)])
    charge = (chevrons, chevrons, placed(0, -1, star(), scale=0.5), placed(0, -1, star(PEARL), scale=0.5),
              placed(0, 2, dia(ICE), scale=0.52))[rank]
    sheen = path("M0-50H-50V50H0Z", WHITE, opacity=0.12)
    shield = solid(SHIELD, metal, placed(0, -1, sunken(SHIELD, field, sheen), scale=0.76), charge, line=3)
    if rank < 2:
        return placed(0, 0, shield, scale=0.9)
    top = placed(0, -32, crown(), scale=0.38) if rank == 4 else ""
    return placed(0, 3, wings(metal, rank)) + placed(0, 3 + 2 * (rank - 2), shield, scale=0.78) + top


def files():
    for place in (1, 2, 3):
        yield ITEM.format(f"medal_{place}"), icon(80, place_medal(place))
    for rank in range(5):
        yield ITEM.format(f"league_{rank + 1}"), icon(128, league_mark(rank))
    yield ITEM.format("trophy"), icon(128, trophy())
    yield ITEM.format("crown"), icon(96, crown())
