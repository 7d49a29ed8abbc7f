"""Objects that stand for an idea: the vocabulary of the room, ability and achievement icons."""
from art.items.currency import COIN, heart, star
from art.items.honours import crown
from art.items.paint import (AMBER, BLUE, ICE, LEAF, LEMON, ONYX, PEARL, RUBY, SILVER, VIOLET, around, gleam, paired,
                             shadow_of, solid, stroke, sunken, tube)
from art.items.shapes import box, disc, oval, polygon
from art.palette import CORAL, CREAM, FELT, INK, TEAL, WHITE, lighter
from art.svg import path, placed


def stone(color):
    dark = color == ONYX
    return solid(disc(42), shadow_of(color, 0.3) if dark else color, gleam(-16, -21, 15, 7, opacity=0.4 if dark else 1),
                 line=3.4, depth=7, edge="#0E0B1C" if dark else None)


def stones():
    return placed(-15, -12, stone(ONYX), scale=0.68) + placed(15, 13, stone(PEARL), scale=0.68)


def marked(drawing, mark):
    """A symbol with a smaller one at its foot."""
    return placed(-5, -4, drawing, scale=0.88) + placed(25, 23, mark, scale=0.48)


def arrow_up():
    outline = polygon((0, -46), (40, 2), (18, 2), (18, 42), (-18, 42), (-18, 2), (-40, 2), rounding=6)
    return solid(outline, LEAF, line=5, depth=7)


def score():
    bars = "".join(solid(box(left, top, 22, 41 - top), color, depth=3)
                   for left, top, color in ((-39, 18, ICE), (-11, 5, BLUE), (17, -10, VIOLET)))
    head = solid(polygon((10, -42), (38, -44), (28, -18), rounding=3), CORAL, line=2.4, depth=2)
    return bars + tube("M-37-2L-16-23L-3-14L20-31", CORAL, 8, 2.4) + head


def robot():
    ears = paired(solid(box(33, -4, 11, 24, 5), CORAL, depth=2))
    aerial = tube("M0-24V-36", SILVER, 5) + solid(disc(6.5, 0, -38), CORAL, depth=2)
    face = paired(path(oval(5, 7, 13, 2), ICE)) + stroke("M-7 15Q0 21 7 15", ICE, 3)
    return ears + aerial + solid(box(-37, -25, 74, 64, 20), lighter(SILVER), sunken(box(-28, -15, 56, 42, 14), INK, face))


def scholar_cap():
    cloth = shadow_of(BLUE, 0.2)
    board = solid(polygon((0, -35), (46, -12), (0, 11), (-46, -12), rounding=4), BLUE)
    tassel = tube("M0-13L34-5V14", COIN, 4, 1.6) + solid("M31 14H37L41 32H27Z", COIN, line=1.8, depth=2)
    return solid("M-26-4V22C-18 36 18 36 26 22V-4Z", cloth) + board + tassel


def fox():
    fur = "#F5822E"
    ear = solid("M8-24L35-43Q43-24 35-4Z", fur, path("M18-22L32-33Q35-23 32-13Z", INK))
    cheek = path("M0 22C6 6 24 2 48 12V44H0Z", CREAM) + path(oval(4, 5.5, 16, 1), INK) + path(disc(1.6, 15, -1), WHITE)
    muzzle = path(oval(5.5, 4, 0, 19), INK) + stroke("M-7 27Q-2 30 0 23Q2 30 7 27", INK, 1.8)
    head = "M0-28C26-28 36-10 45 14C34 32 14 39 0 39C-14 39-34 32-45 14C-36-10-26-28 0-28Z"
    return paired(ear) + solid(head, fur, paired(cheek), muzzle)


def eye():
    iris = solid(disc(21), TEAL, path(disc(10), INK), gleam(-7, -8, 6, 4.5, opacity=1), line=2, depth=3)
    return solid("M-46 0C-24-38 24-38 46 0C24 38-24 38-46 0Z", PEARL, iris, line=3.2)


def swords():
    blade = solid(polygon((0, -58), (8, -46), (7, 22), (-7, 22), (-8, -46), rounding=1.5), lighter(SILVER),
                  path("M0-60H10V24H0Z", BLUE, fill_opacity=0.22), depth=1)
    hilt = tube("M0 24V43", RUBY, 8) + tube("M-15 23H15", COIN, 7) + solid(disc(6, 0, 47), COIN, depth=2)
    return paired(placed(0, 0, blade, hilt, angle=43))


def friends():
    def figure(color):
        return solid("M-27 38C-29 0 29 0 27 38Z", color) + solid(disc(18, 0, -11), color, gleam(-7, -19, 6, 3))

    return placed(19, -8, figure(AMBER), scale=0.9) + placed(-15, 4, figure(TEAL))


def envelope():
    folds = stroke("M-42 30L-8-2M42 30L8-2", shadow_of(CREAM, 0.25), 2.2)
    flap = path("M-44-31L0 9L44-31Z", WHITE, stroke=shadow_of(CREAM, 0.4), stroke_width=2.4)
    return solid(box(-43, -31, 86, 62, 8), CREAM, folds, flap, edge=INK) + placed(0, 6, heart(), scale=0.38)


def corner():
    grid = stroke("M2-42V42M-42 2H42", shadow_of(FELT, 0.4), 2.4)
    field = solid(box(-40, -40, 80, 80, 9), lighter(FELT, 0.12), grid, placed(21, 19, stone(ONYX), scale=0.32))
    return field + tube("M-39 4V-39H4", COIN, 8) + placed(-16, -16, stone(PEARL), scale=0.38)


def flip():
    half = path("M0-50V50H-50V-50Z", ONYX)
    arrow = (tube("M-35-12A37 37 0 0 1 17-33", TEAL, 8, 2.2)
             + solid(polygon((23, -46), (36, -18), (8, -20), rounding=3), TEAL, line=2.2, depth=2))
    return placed(0, 0, solid(disc(22), PEARL, half), angle=25) + around((0, 180), arrow)


def mission():
    rings = (path(disc(radius), color) for radius, color in ((30, CREAM), (20, RUBY), (9, CREAM)))
    vanes = polygon((24, -24), (27, -41), (34, -46), (35, -35), (46, -34), (41, -27), rounding=2)
    flights = solid(vanes, TEAL, line=2, depth=2)
    return placed(-3, 3, solid(disc(40), RUBY, *rings)) + flights + tube("M-3 3L33-33", COIN, 5, 2)


def ticket(color, emblem):
    outline = "M-38-26H38Q44-26 44-20V-8A8 8 0 0 0 44 8V20Q44 26 38 26H-38Q-44 26-44 20V8A8 8 0 0 0-44-8V-20Q-44-26-38-26Z"
    panel = sunken(box(-30, -19, 46, 36, 6), shadow_of(color, 0.25), depth=1.5)
    perforation = stroke("M25-21V22", shadow_of(color, 0.5), 2.4, stroke_dasharray="1 5.5")
    return placed(0, 0, solid(outline, color, panel, perforation, placed(-7, -1, emblem, scale=0.36), depth=3), angle=-16,
                  scale=0.96)


def beginner_ticket():
    return ticket(ICE, star(PEARL))


def expert_ticket():
    return ticket(COIN, crown(LEMON))
