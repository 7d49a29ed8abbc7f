"""What the stones wear. A design draws one side of a stone of radius 44: `dark` says which.

However it is decorated, most of a dark side stays near black and most of a light side near white.
"""
from typing import Callable, NamedTuple

from art.items import shapes
from art.items.currency import COIN, star
from art.items.emblems import EMBLEMS
from art.items.paint import (AMBER, BLUE, BRONZE, ICE, LEAF, LEMON, PINK, RUBY, SILVER, VIOLET, around, fade, halo,
                             paired, shadow_of, solid, stroke, sunken)
from art.items.shapes import disc, oval, polar, polygon, turns
from art.palette import CREAM, FELT, GOLD, INK, TEAL, WHITE, lighter
from art.svg import circle, ellipse, group, path, placed


class Skin(NamedTuple):
    design: Callable[[bool], str]
    dark: str = "#1B1926"
    light: str = "#F4F0EA"


def plain(dark):
    return stroke(disc(33), WHITE if dark else INK, 1.2, opacity=0.1)


def crested(emblem):
    return Skin(lambda dark: plain(dark) + placed(0, -1, emblem(), scale=0.52))


def sakura(dark):
    petal = "M0 0C-12-8-13-20-5-27L0-22L5-27C13-20 12-8 0 0Z"
    blossom = around(turns(5), path(petal, fade("#FFC4DA", "#F5629B"), stroke="#B8336C", stroke_width=1.2))
    stamens = around(turns(5, 36), stroke("M0 0V-8", CREAM, 1), circle(0, -9, 1.6, LEMON)) + circle(0, 0, 3.5, LEMON)
    fallen = around((38, 180, 252), placed(0, -32, path(petal, PINK), scale=0.3, angle=110))
    return placed(0, 0, blossom, stamens, scale=0.92) + fallen


def soccer(dark):
    patch, seam = ("#6E7590", "#6E7590") if dark else ("#59648C", "#8F97B3")
    outer = placed(0, -41, path(shapes.regular(5, 13, start=180), patch))
    seams = stroke("M0-13V-25L15-34M0-25L-15-34", seam, 1.8)
    return path(shapes.regular(5, 14), patch) + around(turns(5), seams) + around(turns(5, 36), outer)


def cookie(dark):
    chip = solid(polygon((-5, -3), (1, -6), (6, -1), (3, 5), (-4, 4), rounding=2), "#EBCFA3" if dark else "#6B3A22",
                 line=0.7, depth=2)
    spots = ((-17, -20, 1), (13, -24, 0.8), (1, -2, 1.1), (26, 2, 1), (-25, 7, 0.9), (-7, 25, 0.9), (16, 22, 0.7))
    chips = "".join(placed(x, y, chip, angle=7 * x, scale=scale) for x, y, scale in spots)
    baked = "#7A4B33" if dark else "#DDAA62"
    crumbs = "".join(disc(1.3, *polar(12 + index * 7 % 22, index * 137)) for index in range(14))
    return stroke(shapes.star(13, 47, 42, 6), baked, 7, opacity=0.7) + path(crumbs, baked) + chips


def cat_paw(dark):
    def pad(outline):
        return solid(outline, PINK, line=1.1, depth=2.5, edge="#B8507A")

    toes = paired(placed(-8, -16, pad(oval(5.6, 7.6)), angle=-10), placed(-21, -4, pad(oval(5, 7)), angle=-30))
    return toes + pad("M0-3C8-3 10 4 15 9C21 17 13 24 6 21Q0 19-6 21C-13 24-21 17-15 9C-10 4-8-3 0-3Z")


def snowflake(dark):
    color = lighter(ICE) if dark else "#4BA8EE"
    arm = stroke("M0-7V-30M-6-26L0-21L6-26M-6-17L0-13L6-17", color, 2.4)
    return around(turns(6), arm) + stroke(shapes.regular(6, 7), color, 2.2)


def pumpkin(dark):
    ribs = stroke(oval(13, 43) + oval(30, 43), "#6A3A2A" if dark else "#EBC9A0", 2)
    carving = ("M-23-3L-15-18L-7-3ZM23-3L15-18L7-3ZM-3.5 5L0-1L3.5 5Z"
               "M-26 7L-15 12L-11 17L-6 12H6L11 17L15 12L26 7C22 22 12 27 5 27L0 22L-5 27C-12 27-22 22-26 7Z")
    stalk = solid("M-5-31L-3-43H5L4-31Q0-28-5-31Z", LEAF, line=1, depth=1)
    return ribs + path(carving, fade(COIN if dark else AMBER, "#F26A14"), stroke="#A8400A", stroke_width=1.2) + stalk


def watermelon(dark):
    stripe = stroke("M0-46L-4-36L2-28L-6-18L0-8L-7 2L0 12L-5 22L2 30L-2 38L2 46", "#143B27" if dark else "#CFEBB8", 6)
    seeds = around((125, 160, 200, 235), ellipse(0, -13, 1.3, 2.3, INK))
    wedge = (solid("M-26 0A26 26 0 0 0 26 0Z", LEAF, line=1.4, depth=1) + path("M-22 0A22 22 0 0 0 22 0Z", CREAM)
             + path("M-20 0A20 20 0 0 0 20 0Z", fade("#FF7080", RUBY)) + seeds)
    return "".join(placed(x, 0, stripe) for x in range(-30, 40, 17)) + placed(-3, -9, wedge, angle=-20)


def galaxy(dark):
    arm = "M0-4C12-9 21 4 13 17C7 27-10 33-27 24C-9 27 3 21 7 12C10 5 6 2 0 4Z"
    colors = (VIOLET, ICE, PINK) if dark else (VIOLET, BLUE, "#F56FB0")
    arms = "".join(placed(0, 0, path(arm, color), angle=angle, opacity=0.85) for color, angle in zip(colors, turns(3)))
    spiral = group(circle(0, 0, 36, halo(VIOLET), opacity=0.5), arms, circle(0, 0, 14, halo(WHITE)),
                   transform="rotate(-25) scale(1 .72)")
    stars = ((6, -14, -28), (5, 19, 26), (3, 29, 13), (3, -30, -11), (3, 0, 33))
    return spiral + path("".join(shapes.twinkle(*spot) for spot in stars), CREAM if dark else VIOLET)


def gear(dark):
    metal = shadow_of(BRONZE, 0.15) if dark else SILVER
    hub = stroke(disc(15), shadow_of(metal), 1.6) + sunken(disc(8), "#16141E" if dark else WHITE)
    rivets = around(turns(8, 22.5), circle(0, -35, 2, shadow_of(metal, 0.2)))
    return solid(shapes.cog(8, 27, 19), metal, hub, line=1.4, depth=2.5) + rivets


def donut(dark):
    dough = "#8A5630" if dark else "#EDBE78"
    colors = (PINK, LEMON if dark else AMBER, ICE if dark else BLUE, TEAL, RUBY)
    sprinkles = (placed(*polar(22 + index % 2 * 8, angle), stroke("M-2.5 0h5", colors[index % 5], 2.6), angle=index * 67)
                 for index, angle in enumerate(turns(14)))
    hole = path(disc(14), dough) + sunken(disc(10), shadow_of(FELT, 0.2))
    return path(disc(50) + shapes.star(9, 44, 36, 9), dough, fill_rule="evenodd") + "".join(sprinkles) + hole


def marble(dark):
    veins = "M-40-22L-24-16L-15-4L-2-1L8 13L22 17L36 32M-15-4L-19 10L-12 22L-15 42M-2-1L9-13L23-16L30-34"
    hairlines = "M-8-42L-4-28L-10-20M9-13L6-27M23-16L30-4L43 0M8 13L5 27L12 40M-19 10L-32 14L-40 10"
    cloud = "#8C86B0"
    return (stroke(veins, cloud, 11, opacity=0.13) + stroke(veins + hairlines, cloud, 5, opacity=0.14)
            + stroke(hairlines, cloud, 1, opacity=0.8) + stroke(veins, GOLD if dark else "#CE9A2E", 1.7))


def royal(dark):
    def gilt(outline):
        return solid(outline, COIN, line=1.1, depth=2)

    curls = paired(gilt("M-3 7C-4-8-20-15-22-3C-23 4-16 7-14 3C-13-1-9 1-8 7Z"),
                   gilt("M-3 9C-3 17-8 21-13 17C-9 16-8 13-8 9Z"))
    lily = curls + gilt("M0-26C11-14 7-5 3 7C4 14 5 17 0 24C-5 17-4 14-3 7C-7-5-11-14 0-26Z")
    gem = solid(polygon((0, -39), (3.4, -35), (0, -31), (-3.4, -35)), RUBY if dark else BLUE, line=0.8, depth=1)
    return stroke(disc(35), GOLD, 2) + around(turns(8), gem) + lily + gilt(shapes.box(-10, 5, 20, 5, 2))


KINDS = (Skin(plain), *map(crested, EMBLEMS[1:]), crested(star))
SKINS = (
    Skin(sakura, "#2A1428", "#FFF0F4"), Skin(soccer, light="#FAFAFC"), Skin(cookie, "#2E1A14", "#FFECC4"),
    Skin(cat_paw), Skin(snowflake, "#111C3D", "#EFF8FF"), Skin(pumpkin, "#24141C", "#FFF4E0"),
    Skin(watermelon, "#0A1612", "#F6FCEA"), Skin(galaxy, "#120E30", "#F5F0FF"), Skin(gear, "#1D2029", "#F0F3F8"),
    Skin(donut, "#2B1712", "#FFF6F2"), Skin(marble), Skin(royal, "#1E1236", "#FFF8E6"))
