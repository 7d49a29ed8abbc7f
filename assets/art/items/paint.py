"""The finish that all items share: a dark outline, a lit upper rim, a shaded lower edge and a soft shadow.

An item is drawn in a square of 100 units around the origin; `icon` and `icon_sheet` fit it to its pixels.
"""
import re
import zlib

from art.items.shapes import twinkle
from art.palette import GOLD, WHITE, lighter, mix
from art.svg import element, ellipse, group, linear_gradient, path, picture, placed, radial_gradient, sheet

ITEM = "ui_reversi/data/item/{}.png"

AMBER = "#FF9A1F"
RUBY = "#F5415F"
PINK = "#FF8FB8"
VIOLET = "#9B63F0"
BLUE = "#3F8CF5"
ICE = "#62DDFA"
LEAF = "#5CC93F"
LEMON = "#FFE45C"
SILVER = "#C3CDE3"
BRONZE = "#DB8A4E"
PEARL = "#F6F2FA"
ONYX = "#332E48"

DROP_SHADOW = element(
    "filter", element("feGaussianBlur", stdDeviation=1.2), element("feOffset", dy=2),
    element("feColorMatrix", values="0 0 0 0 .08  0 0 0 0 .05  0 0 0 0 .18  0 0 0 .35 0", result="shade"),
    element("feComposite", **{"in": "SourceGraphic", "in2": "shade"}), id="drop", color_interpolation_filters="sRGB",
    filterUnits="userSpaceOnUse", x=-50, y=-50, width=100, height=100)


def shadow_of(color, share=0.3):
    """Warm colours deepen towards red-brown and cool ones towards navy, so that neither turns muddy."""
    red, _, blue = bytes.fromhex(color[1:])
    return mix(color, "#5A1408" if red > blue + 30 else "#141040", share)


def line_of(color):
    return shadow_of(color, 0.8)


def fade(top, bottom):
    """A fill that runs from top to bottom. Like `halo`, it carries its recipe in its name for `definitions`."""
    return f"url(#fade{top[1:]}{bottom[1:]})"


def halo(color):
    """A fill that thins out from the centre to nothing."""
    return f"url(#halo{color[1:]})"


def definitions(drawing):
    fades = (linear_gradient(f"fade{top}{bottom}", (0, "#" + top), (1, "#" + bottom))
             for top, bottom in sorted(set(re.findall(r"#fade(\w{6})(\w{6})", drawing))))
    falloff = ((0, 1), (0.25, 0.78), (0.5, 0.38), (0.75, 0.1), (1, 0))
    halos = (radial_gradient(f"halo{color}", *((offset, "#" + color, opacity) for offset, opacity in falloff))
             for color in sorted(set(re.findall(r"#halo(\w{6})", drawing))))
    return element("defs", *fades, *halos, DROP_SHADOW)


def inside(outline, *children):
    name = f"clip{zlib.crc32(outline.encode()):x}"
    return element("clipPath", path(outline), id=name) + group(*children, clip_path=f"url(#{name})")


def stroke(outline, color, width, **attributes):
    return path(outline, stroke=color, stroke_width=width, **attributes)


def solid(outline, color, *decoration, line=2.6, depth=4, edge=None):
    """A moulded shape. The decoration lies on its face and is cut at its edge."""
    face = path(outline, fade(lighter(color, 0.32), color))
    rim = stroke(outline, WHITE, depth * 0.8, opacity=0.5)
    return stroke(outline, edge or line_of(color), 2 * line) + inside(
        outline, path(outline, shadow_of(color, 0.27)), placed(0, -depth, face),
        *decoration, placed(0, depth * 0.4, inside("M-99-99H99V0H-99Z", rim), opacity=0.9))


def sunken(outline, color, *decoration, depth=2.5):
    """A hollow in a solid: shaded above, catching the light below."""
    floor = path(outline, fade(color, lighter(color, 0.18)))
    return placed(0, depth * 0.6, path(outline, WHITE, opacity=0.5)) + inside(
        outline, path(outline, shadow_of(color, 0.4)), placed(0, depth, floor), *decoration)


def tube(outline, color, width, line=2.6, edge=None):
    """A thick rounded stroke with the finish of a solid."""
    return (stroke(outline, edge or line_of(color), width + 2 * line) + stroke(outline, shadow_of(color, 0.2), width)
            + placed(0, -width * 0.1, stroke(outline, color, width * 0.76))
            + placed(-width * 0.06, -width * 0.2, stroke(outline, lighter(color, 0.55), width * 0.26)))


def gleam(x, y, radius_x, radius_y, angle=-35, opacity=0.75):
    return placed(x, y, ellipse(0, 0, radius_x, radius_y, WHITE), angle=angle, opacity=opacity)


def glint(x, y, radius, color=WHITE):
    return ellipse(x, y, radius, radius, halo(color), opacity=0.6) + path(twinkle(radius, x, y), color)


def glints(*spots, color=lighter(GOLD, 0.7)):
    return "".join(glint(*spot, color) for spot in spots)


def paired(*children):
    """The drawing and its mirror image."""
    return "".join(children) + group(*children, transform="scale(-1 1)")


def around(angles, *children):
    return "".join(placed(0, 0, *children, angle=angle) for angle in angles)


def canvas(width, height, *children):
    return picture(width, height, definitions("".join(children)), *children)


def fitted(size, drawing, shadow=True):
    return placed(size / 2, size / 2, group(drawing, filter="url(#drop)" if shadow else None), scale=size / 100)


def icon(size, drawing, shadow=True):
    return canvas(size, size, fitted(size, drawing, shadow))


def icon_sheet(size, columns, drawings, shadow=True):
    cells = [fitted(size, drawing, shadow) for drawing in drawings]
    return sheet(size, size, columns, cells, definitions("".join(cells)))
