"""Objects that stand for an idea: the vocabulary of the room, ability and achievement icons."""
from art.items import shapes
from art.items.currency import COIN, heart, star
from art.items.honours import crown
from art.items.paint import (AMBER, BLUE, ICE, LEAF, LEMON, ONYX, PEARL, RUBY, SILVER, around, gleam, paired, shadow_of,
                             solid, stroke, sunken, tube)
from art.items.shapes import SHIELD, box, disc, polygon, turns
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


def tick():
    return tube("M-26 2L-8 21L28-21", LEAF, 19, 4.5)


def shield():
    sheen = path("M0-50H-50V50H0Z", WHITE, fill_opacity=0.18)
    return solid(SHIELD, SILVER, placed(0, -1, sunken(SHIELD, BLUE, sheen), scale=0.76), placed(0, -2, star(PEARL), scale=0.42))


def stopwatch():
    button = solid(box(-10, -46, 20, 10), COIN, depth=2)
    dial = sunken(disc(27), CREAM, path("M0 0V-30A30 30 0 0 1 26 15Z", lighter(TEAL, 0.45)))
    hours = around(turns(4), stroke("M0-22v3", INK, 2.5))
    hands = stroke("M0-15V0L13 8", INK, 4) + path(disc(4), CORAL)
    return tube("M0-38V-26M25-23L30-28", COIN, 8) + button + placed(0, 7, solid(disc(36), CORAL, dial, hours, hands, depth=3))


def bulb():
    glass = solid("M-12 22C-12 10-27 4-27-13C-27-48 27-48 27-13C27 4 12 10 12 22Z", LEMON, gleam(-13, -22, 9, 4, -50),
                  stroke("M-4 22L-9-5L0 1L9-5L4 22", AMBER, 2.6))
    cap = solid(box(-13, 22, 26, 21, 8), SILVER, stroke("M-13 29H13M-13 35H13", shadow_of(SILVER), 2), depth=2)
    return paired(tube("M36-14H43M32-34L37-39M32 7L37 11", COIN, 4, 1.6)) + cap + glass


def eye():
    iris = solid(disc(21), TEAL, path(disc(10), INK), gleam(-7, -8, 6, 4.5, opacity=1), line=2, depth=3)
    return solid("M-46 0C-24-38 24-38 46 0C24 38-24 38-46 0Z", PEARL, iris, line=3.2)


def swords():
    blade = solid(polygon((0, -58), (8, -46), (7, 22), (-7, 22), (-8, -46), rounding=1.5), lighter(SILVER),
                  path("M0-60H10V24H0Z", BLUE, fill_opacity=0.22), depth=1)
    hilt = tube("M0 24V43", RUBY, 8) + tube("M-15 23H15", COIN, 7) + solid(disc(6, 0, 47), COIN, depth=2)
    return paired(placed(0, 0, blade, hilt, angle=43))


def calendar():
    header = path(box(-40, -40, 80, 26, 0), CORAL)
    return (solid(box(-38, -35, 76, 76, 10), CREAM, header, placed(0, 12, tick(), scale=0.62), edge=INK)
            + paired(tube("M19-42V-28", SILVER, 7, 2.2)))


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
    flights = solid(polygon((24, -24), (27, -41), (34, -46), (35, -35), (46, -34), (41, -27), rounding=2), TEAL, line=2, depth=2)
    return placed(-3, 3, solid(disc(40), RUBY, *rings)) + flights + tube("M-3 3L33-33", COIN, 5, 2)


def ticket(color, emblem):
    outline = "M-38-26H38Q44-26 44-20V-8A8 8 0 0 0 44 8V20Q44 26 38 26H-38Q-44 26-44 20V8A8 8 0 0 0-44-8V-20Q-44-26-38-26Z"
    panel = sunken(box(-30, -19, 46, 36, 6), shadow_of(color, 0.25), depth=1.5)
    perforation = stroke("M25-21V22", shadow_of(color, 0.5), 2.4, stroke_dasharray="1 5.5")
    return placed(0, 0, solid(outline, color, panel, perforation, placed(-7, -1, emblem, scale=0.36), depth=3), angle=-16,
                  scale=0.96)


def beginner_ticket():
    return ticket(ICE, star(PEARL))


def high_ticket():
    return ticket(COIN, crown(LEMON))
