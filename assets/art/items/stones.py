"""The stone sheet, a row for each kind and skin, and the board that the stones lie on."""
import math

from art.items.effects import cell_orbit, cell_wreath
from art.items.paint import canvas, definitions, fade, fitted, halo, inside, shadow_of, stroke
from art.items.shapes import disc, oval
from art.items.skins import KINDS, SKINS
from art.palette import CREAM, FELT, NIGHT, WHITE, darker, lighter, mix
from art.svg import circle, element, ellipse, group, linear_gradient, path, placed, radial_gradient, rect, sheet

CELL = 90
CELLS = 8
FLIP_FRAMES = 22
RADIUS = 44
THICKNESS = 15
AXIS_TILT = 20
GLOSS = linear_gradient("gloss", (0, WHITE, 0.32), (1, WHITE, 0))
CAST_SHADOW = radial_gradient("cast", (0.8, "#04180F", 0.5), (1, "#04180F", 0))


def face(skin, dark):
    """One side seen from above: the design under a dome of lacquer."""
    color = skin.dark if dark else skin.light
    side = mix(color, "#000000", 0.6) if dark else shadow_of(color, 0.26)
    top = fade(lighter(color, 0.12), color) if dark else fade(lighter(color, 0.9), shadow_of(color, 0.04))
    lower_edge = path(disc(60) + disc(RADIUS + 1, 0, -5), side, fill_rule="evenodd", fill_opacity=0.8)
    gloss = placed(-7, -22, path(oval(27, 16), "url(#gloss)"), angle=-18)
    spark = stroke("M-33-17A37 37 0 0 1-15-34", WHITE, 3, stroke_opacity=0.6 if dark else 1)
    bounce = stroke("M36 20A41 41 0 0 1 6 40.5", WHITE, 1.6, stroke_opacity=0.22)
    return (inside(disc(RADIUS), circle(0, 0, RADIUS, top), skin.design(dark), lower_edge, gloss, spark, bounce)
            + stroke(disc(RADIUS), "#08060F" if dark else shadow_of(color, 0.55), 1.6))


def slab(offset, half_width, color):
    """The half of a tilted stone's rim that lies between its middle and the side at `offset`."""
    return (ellipse(0, 0, half_width, RADIUS, color) + ellipse(offset, 0, half_width, RADIUS, color)
            + rect(min(offset, 0), -RADIUS, abs(offset), 2 * RADIUS, color))


def flip_frame(row, skin, frame):
    """The stone turns half a turn about a leaning axis, and shows its two-coloured rim on the way."""
    turn = math.pi * frame / (FLIP_FRAMES - 1)
    dark = frame < FLIP_FRAMES // 2
    squash, lift = abs(math.cos(turn)), math.sin(turn)
    offset = THICKNESS / 2 * lift * (1 if dark else -1)
    rims = lighter(skin.dark, 0.08), shadow_of(skin.light, 0.14)
    near, far = rims if dark else reversed(rims)
    rim = slab(-offset, RADIUS * squash, far) + slab(offset, RADIUS * squash, near)
    shown = element("use", href=f"#face{row}-{dark:d}", transform=f"rotate({-AXIS_TILT})")
    sheen = circle(0, 0, RADIUS, WHITE if dark else NIGHT, fill_opacity=round(0.16 * lift, 3))
    side = group(shown, sheen, transform=f"translate({offset:.3f}) scale({squash:.3f} 1)")
    shadow = ellipse(2 + 3 * lift, 4, 48 * squash + 14 * lift * (1 - squash), 47, "url(#cast)")
    return placed(CELL / 2, CELL / 2 - 1, shadow, rim, side, scale=0.88, angle=AXIS_TILT)


def hint():
    """A faint stone alone is hard to see on the felt, above all a dark one."""
    return circle(CELL / 2, CELL / 2 - 1, 37, "none", stroke=CREAM, stroke_width=3, opacity=0.6,
                  stroke_dasharray="7.5 7.03", stroke_linecap="round")


def stone_sheet():
    """What is drawn over a stone follows in a last row, so that the whole board draws as one batch."""
    lights = [fitted(CELL, cell_orbit(), False), fitted(CELL, cell_wreath(), False), hint()]
    rows = list(enumerate(KINDS + SKINS))
    faces = "".join(group(face(skin, dark), id=f"face{row}-{dark:d}") for row, skin in rows for dark in (True, False))
    frames = (flip_frame(row, skin, frame) for row, skin in rows for frame in range(FLIP_FRAMES))
    return sheet(CELL, CELL, FLIP_FRAMES, [*frames, *lights],
                 definitions(faces + "".join(lights)) + element("defs", GLOSS, CAST_SHADOW, faces))


def felt(size):
    nap = element("filter", element("feTurbulence", type="fractalNoise", baseFrequency=0.7, numOctaves=2),
                  element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 .02  0 0 0 0 .01  .3 0 0 0 -.08"), id="nap")
    lamplight = circle(size / 2, size * 0.42, size * 0.7, halo("#35A872"), opacity=0.5)
    chequer = "".join(rect(column * CELL, row * CELL, CELL, CELL, WHITE, fill_opacity=0.03)
                      for row in range(CELLS) for column in range(row % 2, CELLS, 2))
    return nap + rect(0, 0, size, size, FELT) + lamplight + chequer + rect(0, 0, size, size, WHITE, filter="url(#nap)")


def board():
    size = CELL * CELLS
    grid = "".join(f"M{at} 0V{size}M0 {at}H{size}" for at in range(0, size + 1, CELL))
    groove = mix(FELT, "#04200F", 0.58)
    lines = placed(1.5, 1.5, stroke(grid, lighter(FELT, 0.5), 2, opacity=0.22)) + stroke(grid, groove, 2)
    points = path("".join(disc(6.5, x * CELL, y * CELL) for x in (2, 6) for y in (2, 6)), groove)
    cushion = (stroke(f"M0 0H{size}V{size}H0Z", darker(groove), width, opacity=0.07) for width in range(6, 42, 6))
    return canvas(size, size, felt(size), lines, points, *cushion)


def files():
    yield "images/players.png", stone_sheet()
    yield "images/board.png", board()
