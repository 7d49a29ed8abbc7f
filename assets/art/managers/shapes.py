"""The managers' drawing style: every form is outlined alike, lit from above and shaded below."""
import re
import zlib

from art.palette import CREAM, WHITE, darker, lighter
from art.svg import circle, element, ellipse, group, linear_gradient, path, placed

OUTLINE = "#38203F"
OUTLINE_WIDTH = 4.5
SHADE = "#5A2470"
PINK = "#FF9DAE"
EVERYWHERE = "M-600,-600 H600 V600 H-600 Z"


def name_for(text):
    return f"n{zlib.crc32(text.encode()):x}"


def oval(x, y, radius_x, radius_y):
    arc = f"a{radius_x},{radius_y} 0 1 0"
    return f"M{x - radius_x},{y} {arc} {2 * radius_x},0 {arc} {-2 * radius_x},0 Z"


def symmetric(half):
    """Closes an outline that runs from x = 0 back to x = 0 (M, L, Q and C, absolute) with its mirror image."""
    steps = [(command, points.split()) for command, points in re.findall(r"([MLQC])([^MLQC]+)", half)]
    back = []
    for (_, before), (command, points) in zip(steps, steps[1:]):
        pairs = (point.split(",") for point in reversed([before[-1], *points[:-1]]))
        back.insert(0, command + " ".join(f"{-float(x):g},{y}" for x, y in pairs))
    return f"{half} {' '.join(back)} Z"


def mirrored(*children):
    return group(*children, transform="scale(-1 1)")


def both(*children):
    return group(*children) + mirrored(*children)


def line(outline, color=OUTLINE, width=OUTLINE_WIDTH, **attributes):
    return path(outline, stroke=color, stroke_width=width, **attributes)


def inked(outline, color, width=OUTLINE_WIDTH):
    return path(outline, color, stroke=OUTLINE, stroke_width=width)


def within(outline, *children):
    name = name_for(outline)
    return element("clipPath", path(outline), id=name) + group(*children, clip_path=f"url(#{name})")


def shaded(outline, top, bottom):
    name = name_for(top + bottom)
    return linear_gradient(name, (0, top), (1, bottom)) + path(outline, f"url(#{name})")


def form(outline, color, *markings, depth=8, width=OUTLINE_WIDTH):
    """A rounded solid. The markings are cut at its edge and share its light; `depth` is the height of its shadow."""
    def crescent(shift, fill, opacity):
        return path(f"{EVERYWHERE} {outline}", fill, fill_rule="evenodd", opacity=opacity,
                    transform=f"translate(0 {shift})")

    return (shaded(outline, lighter(color, 0.14), darker(color, 0.03))
            + within(outline, *markings, crescent(-depth, SHADE, 0.16), crescent(2 + depth / 2, WHITE, 0.3))
            + line(outline, width=width))


def limb(outline, color, width):
    return line(outline, width=width + 2 * OUTLINE_WIDTH) + line(outline, color, width)


def paw(x, y, color, angle=0, scale=1, pads=None):
    """Seen from the back, or from the palm when the pads have a colour."""
    if pads:
        toes = (circle(toe_x, toe_y, 3.2, pads) for toe_x, toe_y in ((-8.5, -4), (0, -8.5), (8.5, -4)))
        detail = ellipse(0, 5, 7, 5.5, pads) + "".join(toes)
    else:
        detail = both(line("M5,-15 V-7", width=3))
    return placed(x, y, form(oval(0, 0, 17, 16), color, detail, depth=5), angle=angle, scale=scale)


def feet(color, x=28, length=23):
    return both(form(oval(x, 108, length, 13), color, line(f"M{x - 2},120 v-8 M{x + 9},119 v-8", width=3), depth=5))


def sparkle(x, y, size, color, width=3):
    outline = f"M0,{-size} Q2,-2 {size},0 Q2,2 0,{size} Q-2,2 {-size},0 Q-2,-2 0,{-size} Z"
    return placed(x, y, inked(outline, color, width))


def stone(x, y, radius, color):
    gleam = ellipse(-radius * 0.3, -radius * 0.42, radius * 0.36, radius * 0.2, WHITE,
                    opacity=0.7, transform="rotate(-16)")
    return placed(x, y, form(oval(0, 0, radius, radius), color, gleam, depth=5, width=4))


def sticker(*children, rim):
    """Adds a cream rim of about `rim` pixels, which keeps the dark outline readable on the night sky."""
    grown = element("feComponentTransfer", element("feFuncA", type="linear", slope=9, intercept=-0.45), result="grown")
    steps = (element("feGaussianBlur", stdDeviation=rim * 0.8, **{"in": "SourceAlpha"}), grown,
             element("feFlood", flood_color=CREAM), element("feComposite", in2="grown", operator="in"))
    return (element("filter", *steps, id="rim", color_interpolation_filters="sRGB")
            + group(*children, filter="url(#rim)") + group(*children))
