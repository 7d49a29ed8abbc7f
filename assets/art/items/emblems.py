"""The eight emblems, which the badges and the stones of the same kind share, and the badges themselves."""
from art.items import shapes
from art.items.currency import COIN
from art.items.honours import PLATINUM, crown, wings
from art.items.paint import (AMBER, BRONZE, ICE, ITEM, LEAF, LEMON, RUBY, SILVER, VIOLET, around, fade, gleam, glint,
                             halo, icon, line_of, paired, shadow_of, solid, stroke, sunken, tube)
from art.items.shapes import HEART, SHIELD, disc, oval, polygon, turns
from art.palette import CREAM, INK, WHITE, lighter
from art.svg import circle, path, placed


def sprout():
    def leaf(color):
        vein = stroke("M4-3Q16-18 32-25", shadow_of(color), 2.2)
        return solid("M0 0C-4-24 16-38 44-35C46-8 26 6 0 0Z", color, vein)

    soil = solid("M-25 41C-22 24 22 24 25 41Z", "#A8683A", depth=2)
    return (tube("M0 32C3 18 2 6-1-4", LEAF, 7) + soil + placed(-1, 4, leaf("#8FDB45"), angle=-92, scale=0.86)
            + placed(0, -3, leaf(LEAF)))


def flame():
    tongue = ("M2-46C6-28 20-24 22-10C26-13 28-17 28-22C46 6 36 43 0 43C-34 43-44 10-24-16C-23-10-20-6-17-5"
              "C-20-22-10-38 2-46Z")
    cores = (placed(0, 13, path(tongue, fade(AMBER, COIN)), scale=0.62),
             path("M0 8C4 18 13 22 12 30C10 42-10 42-12 30C-13 22-4 18 0 8Z", fade(LEMON, CREAM)))
    return solid(tongue, "#FF5330", *cores)


def wave():
    swell = ("M-43 22C-40-10-20-38 8-38C28-38 40-24 38-9C33-14 27-14 24-8C20-16 6-14 5-1C4 14 24 22 43 12"
             "C40 30 22 40 0 40C-20 40-36 34-43 22Z")
    foam = "M-34-22C-24-46 48-56 44-4L20-4C18-14 12-16 7-13C7-22-2-24-7-18C-9-26-19-24-20-16C-24-20-30-18-34-12Z"
    currents = stroke("M-28 14C-26 2-22-4-16-8M-9-4C-14 14 2 29 24 27M-20 20Q-16 28-8 31", lighter(ICE), 3)
    return solid(swell, "#2A8FF0", currents, path(foam, WHITE)) + solid(disc(3.5, 35, 2), WHITE, line=1.6, depth=1)


def clover():
    color = "#2FBF5B"
    leaf = solid(HEART, color, stroke("M0 34V-8", lighter(color, 0.55), 5), line=5, depth=6)
    leaves = around(turns(4, 45), placed(0, -21, leaf, scale=0.48))
    return tube("M0 0C0 20 2 32 11 42", color, 6, 2.2) + placed(0, -4, leaves)


def moon():
    crescent = "M4-41A41 41 0 1 0 39 15A33 33 0 0 1 4-41Z"
    craters = path(disc(5, -25, 4) + disc(3.5, -10, 24) + disc(2.5, -24, -13), AMBER, opacity=0.4)
    companion = solid(shapes.star(5, 17, 8, 2), CREAM, line=2, depth=2)
    return solid(crescent, LEMON, craters) + placed(22, -13, companion, angle=12)


def sun():
    ray = solid(polygon((-10, -25), (0, -49), (10, -25), rounding=3), AMBER, line=2.2, depth=1)
    eye_and_cheek = path(oval(2.6, 3.8, 9, -4), line_of(COIN)) + path(oval(4.5, 3, 16, 5), RUBY, opacity=0.45)
    face = paired(eye_and_cheek) + stroke("M-7 6Q0 13 7 6", line_of(COIN), 2.6)
    return around(turns(10), ray) + solid(disc(27), "#FFD43B", face, gleam(-12, -17, 7, 3))


def dragon():
    hide = "#F0453A"
    ink = line_of(hide)
    head = ("M-44 0C-45-9-38-13-33-9C-26-8-21-12-16-19C-8-29 10-28 19-16C32 0 34 24 28 43H-6C3 34 6 25 2 19"
            "C-6 26-22 31-32 26C-35 23-33 20-30 19L-13 10L-36 11C-41 10-44 6-44 0Z")
    crest = polygon((14, -20), (39, -20), (29, -7), (46, 2), (33, 10), (46, 23), (33, 26), (39, 41), (15, 40), rounding=2)
    horn = solid("M1-20C4-34 18-44 34-44C25-38 19-29 15-16C10-13 4-15 1-20Z", CREAM, line=2.2, depth=2, edge=ink)
    throat = path("M2 19C13 22 15 34 10 44H-8Z", "#FFD98A") + stroke("M3 27L12 29M-1 35L11 37", AMBER, 1.6)
    eye = (path("M-16-7Q-10-18 2-15Q2-3-16-7Z", LEMON, stroke=ink, stroke_width=1.8)
           + path(oval(1.8, 4, -6, -10.5), INK) + stroke("M-18-8Q-10-19 4-17", ink, 3))
    fangs = path("M-35 11L-32 19L-28 11ZM-26 11L-23 17L-20 11Z", WHITE, stroke=ink, stroke_width=1.2)
    scales = stroke("M8-2q7 5 2 13M18 12q3 4 6 0M19 24q3 4 6 0", shadow_of(hide, 0.4), 2)
    return (solid(crest, AMBER, line=2.2, depth=2) + placed(-11, -2, horn, angle=-10, scale=0.9)
            + solid(head, hide, throat, eye, scales, path(oval(2.6, 1.8, -36, -3), ink)) + horn + fangs)


EMBLEMS = (sprout, flame, wave, clover, moon, sun, crown, dragon)

# The frame's outline, its metal, the enamel behind the emblem, and the feathers on each side.
SETTINGS = (
    (disc(43), BRONZE, "#FFF0B8", 0),
    (shapes.regular(6, 48, 6), BRONZE, "#6E1F33", 0),
    (shapes.regular(8, 46, 5, 22.5), SILVER, "#17407F", 0),
    (shapes.star(12, 47, 41, 6), SILVER, "#E3F8CF", 0),
    (shapes.star(8, 48, 39, 4), "#CDB2FF", "#2D2470", 0),
    (shapes.star(16, 48, 41, 2), COIN, "#2F9BEA", 0),
    (SHIELD, COIN, shadow_of(VIOLET, 0.25), 3),
    (SHIELD, PLATINUM, "#1C2B52", 4),
)


def badge(kind):
    frame, metal, enamel, feathers = SETTINGS[kind]
    rays = around(turns(12), path("M0 0L-6-50H6Z", WHITE, opacity=0.1)) + circle(0, 0, 40, halo(lighter(enamel, 0.4)))
    field = placed(0, -1, sunken(frame if feathers else disc(42), enamel, rays), scale=0.8)
    plate = solid(frame, metal, field, line=2.2, depth=3) + placed(0, -1, EMBLEMS[kind](), scale=0.6)
    if feathers:
        return placed(0, 4, wings(metal, feathers)) + placed(0, 2, plate, scale=0.88)
    return plate + glint(-26, -28, 7)


def files():
    for kind in range(len(EMBLEMS)):
        yield ITEM.format(f"badge_{kind}"), icon(160, badge(kind))
