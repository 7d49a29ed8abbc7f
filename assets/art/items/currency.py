"""Coins, dia, hearts and the level star, singly and in the piles that the exchanges sell."""
from art.items import shapes
from art.items.paint import (AMBER, BRONZE, ICE, ITEM, RUBY, fade, gleam, glint, glints, icon, inside, line_of, paired,
                             shadow_of, solid, stroke, sunken, tube)
from art.items.shapes import HEART, box, disc, oval, polygon
from art.palette import GOLD, PLUM, WHITE, lighter
from art.svg import path, placed

COIN = "#FFC526"
WOOD = "#B5652F"


def coin():
    stamp = solid(shapes.star(5, 25, 13, 4), lighter(COIN, 0.4), line=1.3, depth=3, edge=shadow_of(AMBER, 0.35))
    sheen = path("M-50 14L14-50H30L-50 30Z", WHITE, opacity=0.22)
    return solid(disc(43), COIN, sunken(disc(32, 0, -1), "#F5A316"), stamp, sheen, line=3) + glint(-25, -27, 11)


def dia(color=ICE):
    outline = polygon((-25, -33), (25, -33), (45, -9), (0, 43), (-45, -9), rounding=4)
    facets = (("M-25-34L-47-9H-20Z", 0.45), ("M-25-34L-20-9L0-34Z", 0.15), ("M0-34L-20-9H20Z", 0.75),
              ("M25-34L20-9L0-34Z", 0.35), ("M25-34L47-9H20Z", -0.08), ("M-47-9H-20L0 44Z", -0.1),
              ("M-20-9H20L0 44Z", 0.2), ("M47-9H20L0 44Z", -0.3))
    cut = (path(facet, lighter(color, light) if light > 0 else shadow_of(color, -light), stroke=WHITE,
                stroke_opacity=0.45, stroke_width=1) for facet, light in facets)
    return stroke(outline, line_of(color), 6) + inside(outline, path(outline, color), *cut) + glint(-21, -20, 13)


def heart(color=RUBY):
    return solid(HEART, color, gleam(-24, -19, 12, 7, -42), gleam(-33, -2, 2.6, 2.6), line=3, depth=6)


def star(color=COIN):
    core = path(shapes.star(5, 32, 17, 5), lighter(color, 0.5), opacity=0.6)
    return placed(0, 3, solid(shapes.star(5, 51, 27, 8), color, placed(0, -1, core), gleam(-9, -17, 8, 3.5, -58),
                              line=3, depth=5))


def coin_stack(x, y, count):
    side = "M-17 0V6A17 8 0 0 0 17 6V0A17 8 0 0 0-17 0Z"
    lying = (path(side, "#E8920F", stroke=line_of(COIN), stroke_width=2) + stroke("M-11 7v3M-6 9v3", lighter(COIN), 1.6)
             + path(oval(16, 7.2), fade(lighter(COIN, 0.5), COIN)) + stroke(oval(10.5, 4.2), "#E8920F", 1.5))
    return "".join(placed(x + level % 2 * 1.2, y - 6.5 * level, lying) for level in range(count))


def scattered(drawing, *spots):
    """Each spot is (x, y, scale, angle)."""
    return "".join(placed(x, y, drawing, scale=scale, angle=angle) for x, y, scale, angle in spots)


def sack(color, emblem):
    neck = solid("M-12-18L-22-38Q-14-44-7-38Q0-46 7-38Q14-44 22-38L12-18Z", color, line=2, depth=2)
    body = solid("M-11-21C-44-2-46 40-16 40H16C46 40 44-2 11-21Z", color, gleam(-21, 2, 10, 3.5, -60, 0.4), line=2)
    return neck + body + tube("M-13-20Q0-15 13-20", GOLD, 5, 1.6) + placed(0, 12, emblem, scale=0.36)


def chest(color, treasure):
    """An open chest, brimming with copies of `treasure`."""
    lid = solid("M-36 0L-39-26Q-39-41-22-41H22Q39-41 39-26L36 0Z", GOLD, line=2, depth=2)
    lining = sunken("M-31 0L-33-26Q-33-35-21-35H21Q33-35 33-26L31 0Z", shadow_of(color, 0.4))
    heap = scattered(treasure, (0, -20, 0.27, 0), (-14, -13, 0.27, -20), (15, -13, 0.27, 15), (-26, -2, 0.26, -30),
                     (27, -2, 0.26, 25), (-8, -2, 0.28, 10), (10, -2, 0.28, -10))
    planks = stroke("M-40 19H40M-40 29H40", shadow_of(color, 0.4), 1.2)
    bands = paired(solid(box(-38, 6, 9, 34, 2), GOLD, line=1.4, depth=2))
    lip = solid(box(-41, 2, 82, 8, 3), GOLD, line=1.6, depth=2)
    keyhole = path(disc(2.8, 0, 11) + box(-1.3, 11, 2.6, 7, 1), line_of(GOLD))
    lock = solid(box(-8, 4, 16, 19, 5), GOLD, keyhole, line=1.6, depth=2)
    return lid + lining + heap + solid(box(-37, 4, 74, 36), color, planks, line=2) + bands + lip + lock


def coin_piles():
    one = coin()
    return (
        coin_stack(-13, 14, 3) + scattered(one, (14, 10, 0.48, 10)),
        coin_stack(0, 6, 6) + coin_stack(-22, 20, 4) + scattered(one, (19, 16, 0.48, 10)),
        coin_stack(-11, 8, 7) + coin_stack(20, 12, 6) + coin_stack(-28, 26, 4) + coin_stack(28, 29, 2)
        + scattered(one, (1, 22, 0.46, -8)) + glints((33, -36, 8)),
        sack(BRONZE, one) + coin_stack(-29, 32, 3) + scattered(one, (31, 30, 0.32, 12)) + glints((36, -22, 8)),
        chest(WOOD, one) + scattered(one, (-35, 35, 0.24, -15), (34, 35, 0.26, 12)) + glints((-24, -27, 9), (27, -24, 7)))


def heart_piles():
    one = heart()
    return (
        scattered(one, (0, 2, 0.62, 0)),
        scattered(one, (17, -8, 0.52, 16), (-12, 9, 0.62, -12)),
        scattered(one, (-22, -12, 0.5, -20), (22, -14, 0.5, 18), (0, 14, 0.64, 0)) + glints((-35, 28, 8)),
        sack("#F7B8CF", one) + scattered(one, (-31, 31, 0.33, -18), (31, 31, 0.33, 16)) + glints((36, -22, 8)),
        chest(lighter(PLUM, 0.15), one) + scattered(one, (-35, 35, 0.25, -15), (34, 35, 0.27, 12))
        + glints((-24, -27, 9), (27, -24, 7)))


def files():
    for name, drawing in (("coin", coin()), ("dia", dia()), ("heart", heart()), ("star", star())):
        yield ITEM.format(name), icon(64, drawing)
    yield ITEM.format("star_large"), icon(192, star())
    for name, piles in (("coins", coin_piles()), ("hearts", heart_piles())):
        for size, pile in enumerate(piles, 1):
            yield ITEM.format(f"{name}_{size}"), icon(128, pile)
