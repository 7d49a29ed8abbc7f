"""What the interface's pictures share: their folder, their accent colours and a few brushes."""
import math

from art.palette import GOLD, NIGHT, WHITE, darker, lighter
from art.svg import circle, element, ellipse, group, linear_gradient, path, picture, placed, radial_gradient

VIOLET = "#6A52BE"
LILAC = "#CDC2F2"
BERRY = "#CC3A48"
SLATE = "#6B6785"
SKY = "#4FB0F0"
AMBER = "#E08A12"
SAND = "#E3D2B0"
ABYSS = "#120D26"


def data_file(name, width, height, *children):
    return f"ui_reversi/data/{name}.png", picture(width, height, *children)


def shaded(draw, *colors):
    """Calls `draw` with a paint that runs evenly through the colours from top to bottom."""
    name = "shade" + "".join(color[1:] for color in colors)
    stops = ((index / (len(colors) - 1), color) for index, color in enumerate(colors))
    return linear_gradient(name, *stops) + draw(f"url(#{name})")


def blurred(radius, *children, **attributes):
    name = f"blur{radius}"
    blur = element("filter", element("feGaussianBlur", stdDeviation=radius), id=name, x="-50%", y="-50%",
                   width="200%", height="200%")
    return blur + group(*children, filter=f"url(#{name})", **attributes)


def line(outline, color, width, **attributes):
    return path(outline, stroke=color, stroke_width=width, **attributes)


def solid(outline, color, rounding=2, **attributes):
    """A filled outline with rounded corners."""
    return path(outline, color, stroke=color, stroke_width=rounding, **attributes)


def star_outline(x, y, outer, inner, points=5):
    corners = ((inner if index % 2 else outer, math.pi * index / points) for index in range(2 * points))
    return "M" + "L".join(f"{x + r * math.sin(turn):.2f} {y - r * math.cos(turn):.2f}" for r, turn in corners) + "Z"


def sparkle(x, y, radius, color=WHITE, **attributes):
    return placed(x, y, path("M0-10Q1.2-1.2 10 0Q1.2 1.2 0 10Q-1.2 1.2-10 0Q-1.2-1.2 0-10Z", color),
                  scale=radius / 10, **attributes)


def lettering(text, x, y, size, fill, family="M PLUS 2", weight=900, **attributes):
    """Centred on x, standing on y."""
    return element("text", text, x=x, y=y, font_size=size, fill=fill, font_family=f"'{family}'", font_weight=weight,
                   text_anchor="middle", stroke_linejoin="round", **attributes)


def stone(x, y, radius, is_dark, squash=1, angle=0):
    """A glossy disc with its edge showing. `squash` below 1 tips it away from the viewer."""
    name, top, bottom, edge = (("dark", "#5A5478", "#17132B", ABYSS) if is_dark else
                               ("light", WHITE, "#DDD5EC", "#9F94C0"))
    face = group(radial_gradient(name, (0, top), (1, bottom), cx=0.36, cy=0.26, r=0.8),
                 circle(0, 0, 50, f"url(#{name})"),
                 circle(0, 0, 48.5, "none", stroke=LILAC if is_dark else WHITE, stroke_width=3, opacity=0.4),
                 line("M-36-14A39 39 0 0 1-8-38", WHITE, 7, opacity=0.55 if is_dark else 1),
                 transform=f"scale(1 {squash})")
    side = (ellipse(0, depth, 50, 50 * squash, edge) for depth in (4, 8, 8 + 12 * (1 - squash)))
    return placed(x, y, *side, face, scale=radius / 50, angle=angle)


def golden(draw):
    return shaded(draw, lighter(GOLD, 0.6), GOLD, AMBER)


def sticker(*children, width=3, color=NIGHT):
    """Puts an even dark outline round a small drawing, a little heavier below."""
    steps = (element("feGaussianBlur", stdDeviation=width * 0.6, **{"in": "SourceAlpha"}),
             element("feComponentTransfer", element("feFuncA", type="linear", slope=9, intercept=-0.4)),
             element("feOffset", dy=width / 3, result="spread"),
             element("feFlood", flood_color=darker(color, 0.2)),
             element("feComposite", in2="spread", operator="in"),
             element("feComposite", operator="over", **{"in": "SourceGraphic"}))
    outline = element("filter", *steps, id="sticker", filterUnits="userSpaceOnUse", x=-8, y=-8, width=160, height=160,
                      color_interpolation_filters="sRGB")
    return outline + group(*children, filter="url(#sticker)")
