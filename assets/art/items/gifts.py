"""Gift boxes in their three grades, closed and open."""
from art.items.currency import COIN, dia, star
from art.items.paint import (BLUE, ITEM, LEMON, PEARL, RUBY, VIOLET, fade, glints, halo, icon, paired, shadow_of,
                             solid)
from art.items.shapes import box, disc, twinkle
from art.palette import NIGHT, TEAL, WHITE, lighter
from art.svg import ellipse, path, placed

# Paper, ribbon, and the ornament on the knot.
GRADES = {"normal": (TEAL, PEARL, ""), "rare": (BLUE, COIN, star()), "unique": (VIOLET, COIN, dia(RUBY))}
# A box on offer gives no hint of its grade.
LOOKS = {**GRADES, "mystery": (RUBY, COIN, star())}


def band(color, top, height):
    return path(box(-7, top, 14, height, 0), fade(lighter(color), color), stroke=shadow_of(color, 0.5), stroke_width=1.2)


def lid(paper, ribbon, ornament):
    fold = path("M-5-9C-12-18-19-21-21-17C-21-13-12-10-5-9Z", shadow_of(ribbon, 0.4))
    bow = paired(solid("M0-7C-8-28-28-33-29-18C-29-7-12-6 0-7Z", ribbon, fold, line=1.8, depth=2.5))
    knot = placed(0, -11, ornament, scale=0.26) if ornament else solid(box(-6, -17, 12, 12, 5), ribbon, line=1.8, depth=2)
    return bow + solid(box(-37, -7, 74, 17), paper, band(ribbon, -8, 20), line=2, depth=3) + knot


def carton(paper, ribbon, ornament, *decoration):
    spots = ((-23, 11), (-14, 21), (-24, 30))
    pattern = "".join(twinkle(5, x, y, 0.3) if ornament else disc(3, x, y) for x, y in spots)
    return solid(box(-32, -2, 64, 44, 5), paper, paired(path(pattern, WHITE, fill_opacity=0.55)), band(ribbon, -4, 50),
                 *decoration, line=2)


def gift(grade="normal"):
    look = LOOKS[grade]
    return carton(*look, path(box(-40, -4, 80, 10), NIGHT, fill_opacity=0.25)) + placed(0, -8, lid(*look))


def open_gift(grade):
    look = GRADES[grade]
    mouth = solid("M-32 0L-26-9H26L32 0Z", shadow_of(look[0], 0.45), line=2, depth=0)
    light = ellipse(0, -8, 42, 30, halo(LEMON)) + ellipse(0, -4, 26, 14, halo(WHITE))
    return (mouth + light + carton(*look) + placed(13, -24, lid(*look), angle=22, scale=0.72)
            + glints((-24, -22, 9), (-11, -37, 5), (-39, -8, 5)))


def files():
    yield ITEM.format("gift_mystery"), icon(224, gift("mystery"))
    for grade in GRADES:
        yield ITEM.format(f"gift_{grade}"), icon(224, gift(grade))
        yield ITEM.format(f"gift_{grade}_open"), icon(224, open_gift(grade))
