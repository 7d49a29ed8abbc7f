"""The props of a match's show moments: the opening's emblem and stamp, speed lines, and an emoticon's balloon."""
from art.palette import CORAL, CREAM, GOLD, NIGHT, TEAL, WHITE, darker, lighter
from art.svg import circle, group, linear_gradient, path, rect
from art.ui.paint import ABYSS, BERRY, SAND, blurred, data_file, golden, lettering, shaded, solid, sparkle, star_outline

SIDES = {"rival": CORAL, "own": TEAL}
STREAKS = ((10, 12, 210, 2), (150, 30, 240, 3), (40, 52, 150, 2), (220, 70, 170, 2), (0, 92, 260, 3),
           (120, 116, 200, 2), (230, 138, 160, 3), (30, 158, 220, 2), (170, 182, 210, 2))  # x, y, length, thickness


def versus():
    def letters(paint, spread, drop=0):
        both = (lettering(letter, x, y + drop, 170, paint, stroke=paint, stroke_width=spread)
                for letter, x, y in (("V", 150, 200), ("S", 262, 226)))
        return group(*both, transform="skewX(-10)")

    return (blurred(6, letters(ABYSS, 34, 16), opacity=0.6), letters(CREAM, 36, 8), letters(CREAM, 36),
            letters(NIGHT, 24, 8), letters(NIGHT, 24), *(letters("#A8520C", 3, drop) for drop in (8, 4)),
            letters(WHITE, 1, -2), golden(lambda paint: letters(paint, 0)), sparkle(286, 76, 22), sparkle(56, 214, 14))


def stamp():
    seal = star_outline(112, 108, 102, 90, 20)
    return (solid(star_outline(112, 114, 102, 90, 20), ABYSS, 8, opacity=0.5), golden(lambda paint: solid(seal, paint, 8)),
            circle(112, 108, 82, CREAM), circle(112, 108, 76, "none", stroke=BERRY, stroke_width=4),
            *(solid(star_outline(112, y, 10, 4.5), BERRY) for y in (52, 166)))


def streaks():
    fade = linear_gradient("fade", (0, WHITE, 0), (1, WHITE, 0.7), x2=1, y2=0)
    return fade, *(rect(x, y, length, thickness, "url(#fade)", 1) for x, y, length, thickness in STREAKS)


def balloon():
    return (circle(80, 83, 76, ABYSS, opacity=0.45), golden(lambda paint: circle(80, 78, 76, paint)),
            shaded(lambda paint: circle(80, 78, 70, paint), WHITE, CREAM, lighter(SAND)))


def stripes():
    return (path("M0 48L48 0H24L0 24ZM48 48V24L24 48Z", WHITE, opacity=0.045),)


def files():
    yield data_file("match/versus", 352, 288, *versus())
    yield data_file("match/stamp", 224, 224, *stamp())
    yield data_file("match/streaks", 400, 200, *streaks())
    yield data_file("match/balloon", 160, 160, *balloon())
    yield data_file("match/stripes", 48, 48, *stripes())
    for name, color in SIDES.items():
        shades = darker(color, 0.12), darker(color, 0.5), darker(color, 0.85)
        yield data_file(f"match/side_{name}", 4, 128, shaded(lambda paint: rect(0, 0, 4, 128, paint), *shades))
    yield data_file("match/cut_in", 4, 128, shaded(lambda paint: rect(0, 0, 4, 128, paint),
                                                   darker(CORAL, 0.55), CORAL, GOLD, CORAL, darker(CORAL, 0.55)))
