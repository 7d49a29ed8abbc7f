"""Surfaces that stretch: pop-up frames, ribbons, cards, rows, insets, chips, bars and speech bubbles.

Each keeps its detail inside the border that its style in layouts/theme.json gives as "slice".
"""
from art.palette import CORAL, CREAM, GOLD, NIGHT, PLUM, TEAL, WHITE, darker, lighter, mix
from art.svg import group, linear_gradient, path, rect
from art.ui.paint import ABYSS, AMBER, BERRY, LILAC, SAND, blurred, data_file, line, shaded, solid, sparkle

CARDS = {  # face, rim, lower edge
    "card": (CREAM, WHITE, "#CDB78E"),
    "card_mine": ("#FFEDB8", GOLD, "#C4850F"),
    "card_selected": ("#DDF8EF", TEAL, darker(TEAL, 0.35)),
    "card_muted": ("#DDD6E6", "#E9E4F0", "#A59CBC"),
    "card_plum": ("#52409A", "#7560C6", "#2A1F55"),
}
BARS = {"teal": TEAL, "gold": GOLD, "coral": CORAL}


def popup():
    body = linear_gradient("body", (0.4, lighter(PLUM, 0.05)), (0.6, darker(PLUM, 0.2)))
    return (body, rect(0, 0, 96, 120, "#1A1336", 40), rect(2, 2, 92, 114, "#4B3896", 38),
            shaded(lambda paint: rect(2, 2, 92, 108, paint, 38), "#B7A5F5", "#8A73DC", "#7660C8"),
            rect(8, 8, 80, 96, darker(PLUM, 0.45), 32), rect(9, 11, 78, 92, "url(#body)", 31))


def card(face, rim, edge):
    return rect(0, 4, 64, 60, edge, 20), rect(0, 0, 64, 59, rim, 20), rect(3, 3, 58, 53, face, 17)


def inset(face, shadow, lip):
    """Sunk into its surface: shadow under the upper edge, light on the lower one."""
    return rect(0, 2, 64, 62, lip, 20), rect(0, 0, 64, 62, shadow, 20), rect(1, 4, 62, 58, face, 19)


def glass():
    return (rect(1, 1, 62, 62, ABYSS, 20, opacity=0.62),
            rect(1, 1, 62, 62, "none", 20, stroke=LILAC, stroke_width=2, opacity=0.28))


def ribbon(color, deep):
    tail = (solid("M4 28H64V90H4L20 59Z", darker(deep, 0.45), 6) + solid("M6 30H62V86H6L22 58Z", deep, 3)
            + path("M42 74L66 92V72Z", darker(deep, 0.55)))
    return (tail, group(tail, transform="translate(192 0) scale(-1 1)"),
            rect(38, 2, 116, 78, darker(deep, 0.45), 14), rect(40, 4, 112, 74, deep, 12),
            shaded(lambda paint: rect(40, 4, 112, 68, paint, 12), lighter(color, 0.45), color, mix(color, deep, 0.25)),
            line("M52 9H140", WHITE, 3, opacity=0.6), sparkle(57, 39, 8, opacity=0.8), sparkle(135, 39, 8, opacity=0.8))


def chip():
    return (rect(0, 0, 64, 52, "#6654AE", 26), rect(2, 2, 60, 48, ABYSS, 24), rect(3, 6, 58, 44, NIGHT, 22))


def pill(color):
    return shaded(lambda paint: rect(0, 0, 48, 36, paint, 18), lighter(color, 0.12), color)


def count_bubble():
    return rect(0, 0, 44, 40, WHITE, 20), shaded(lambda paint: rect(3, 3, 38, 34, paint, 17), "#DC4650", BERRY)


def bar(color):
    return (shaded(lambda paint: rect(0, 0, 40, 24, paint, 12), lighter(color, 0.35), color, darker(color, 0.15)),
            line("M10 6H30", WHITE, 4, opacity=0.45))


def speech():
    return rect(0, 4, 72, 68, "#CDB78E", 28), rect(0, 0, 72, 68, CREAM, 28)


def speech_tail():
    """Points down. Its upper 8 points lie over the bubble's edge."""
    return solid("M4 6H36L20 29Z", "#CDB78E", 4), path("M0 0H40L37 4L22 24Q20 27 18 24L3 4Z", CREAM)


def fading(color, height, opacity=1):
    """A band that fades out towards both ends."""
    stops = (0, color, 0), (0.25, color, opacity), (0.75, color, opacity), (1, color, 0)
    return linear_gradient(f"fade{color[1:]}", *stops, x2=1, y2=0) + rect(0, 0, 128, height, f"url(#fade{color[1:]})")


def banner():
    edge = fading(GOLD, 3)
    return fading(ABYSS, 48, 0.88), edge, group(edge, transform="translate(0 45)")


def dock():
    """The shelf along the bottom of a screen."""
    return (rect(0, 0, 96, 140, "#1A1336", 36), rect(2, 2, 92, 140, "#8A73DC", 34),
            shaded(lambda paint: rect(2, 6, 92, 130, paint, 34), lighter(PLUM, 0.06), darker(PLUM, 0.65)))


def files():
    yield data_file("frame/popup", 96, 120, *popup())
    yield data_file("frame/shadow", 160, 160, blurred(12, rect(30, 30, 100, 100, ABYSS, 36), opacity=0.7))
    yield data_file("frame/halo", 96, 96, blurred(6, rect(16, 16, 64, 64, "none", 20, stroke=WHITE, stroke_width=12)),
                    rect(16, 16, 64, 64, "none", 20, stroke=WHITE, stroke_width=4))
    for name, colors in CARDS.items():
        yield data_file(f"frame/{name}", 64, 64, *card(*colors))
    yield data_file("frame/inset", 64, 64, *inset("#2A2052", "#19133A", "#5A4799"))
    yield data_file("frame/inset_cream", 64, 64, *inset("#F2E5CA", SAND, WHITE))
    yield data_file("frame/field", 64, 64, rect(0, 0, 64, 64, "#9B86E6", 20), rect(3, 3, 58, 58, "#120D26", 17),
                    rect(3, 8, 58, 53, "#221A45", 17))
    yield data_file("frame/glass", 64, 64, *glass())
    yield data_file("frame/plain", 48, 48, rect(0, 0, 48, 48, WHITE, 16))
    yield data_file("frame/dock", 96, 96, *dock())
    yield data_file("frame/ribbon_gold", 192, 96, *ribbon(GOLD, darker(AMBER, 0.08)))
    yield data_file("frame/ribbon_teal", 192, 96, *ribbon(lighter(TEAL, 0.1), darker(TEAL, 0.25)))
    yield data_file("frame/ribbon_coral", 192, 96, *ribbon(darker(BERRY, 0.05), darker(BERRY, 0.3)))
    yield data_file("frame/banner", 128, 48, *banner())
    yield data_file("frame/divider", 128, 2, fading(WHITE, 2))
    yield data_file("frame/chip", 64, 52, *chip())
    yield data_file("frame/pill", 48, 36, pill("#F4F4F4"))
    yield data_file("frame/count", 44, 40, *count_bubble())
    yield data_file("frame/speech", 72, 72, *speech())
    yield data_file("frame/speech_tail", 40, 32, *speech_tail())
    yield data_file("frame/track", 48, 32, rect(0, 0, 48, 32, "#6654AE", 16), rect(2, 2, 44, 28, ABYSS, 14))
    for name, color in BARS.items():
        yield data_file(f"frame/bar_{name}", 40, 24, *bar(color))
