"""What surrounds the board: its rails and the dial of the turn clock."""
from art.palette import GOLD, NIGHT, PLUM, darker, lighter
from art.svg import circle, linear_gradient, placed, radial_gradient, rect
from art.ui.paint import ABYSS, data_file

BOARD = 720
RAIL = 10
SHADOW = 14
DIAL = 128


def rails():
    """A golden rail above and below the board, each with its shadow. It is stretched to the board's width."""
    metal = linear_gradient("metal", (0, lighter(GOLD, 0.55)), (0.4, GOLD), (1, darker(GOLD, 0.5)))
    shade = linear_gradient("shade", (0, ABYSS, 0), (0.02, ABYSS, 0.7), (0.98, ABYSS, 0.7), (1, ABYSS, 0))
    return (metal, shade, rect(0, 0, 4, BOARD + 2 * (RAIL + SHADOW), "url(#shade)"),
            *(rect(0, y, 4, RAIL, "url(#metal)") for y in (SHADOW, SHADOW + RAIL + BOARD)))


def dial():
    """The clock's ring runs in the groove between the rim and the face."""
    rim = linear_gradient("rim", (0, lighter(PLUM, 0.45)), (1, PLUM))
    face = radial_gradient("face", (0, PLUM), (1, NIGHT), cy=0.3, r=0.8)
    return rim, face, placed(DIAL / 2, DIAL / 2, circle(0, 0, 63, "url(#rim)"), circle(0, 0, 58, ABYSS),
                             circle(0, 0, 43, "url(#face)"))


def files():
    yield data_file("match/rails", 4, BOARD + 2 * (RAIL + SHADOW), *rails())
    yield data_file("match/dial", DIAL, DIAL, *dial())
