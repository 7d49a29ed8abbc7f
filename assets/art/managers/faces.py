"""Eyes, mouths and the expressions made of them. A head is centred on the origin and about 200 wide."""
from typing import Callable, NamedTuple

from art.managers.shapes import OUTLINE, PINK, both, inked, line, mirrored, oval, shaded, within
from art.palette import WHITE, darker, lighter
from art.svg import circle, ellipse, group, path, placed, rect

EYE_X, EYE_Y = 41, 6
MOUTH_Y = 38
EYEBALL = oval(0, 0, 17, 20)
THROAT = "#8E2747"
TEAR = "#7FD6FF"
BLUSH = "#FF6F8E"


# An eye is drawn as the one on the right of the picture. `side` is -1 when it will be mirrored, so that
# the light still falls on both from the left.

def open_eye(iris, side):
    return (shaded(EYEBALL, darker(iris, 0.75), iris)
            + within(EYEBALL, ellipse(0, 17, 13, 9, lighter(iris, 0.45)), ellipse(0, -2, 11, 13.5, OUTLINE))
            + line(EYEBALL, width=3.5) + circle(-5.5 * side, -7.5, 6.5, WHITE) + circle(7 * side, 7, 3, WHITE))


def lashed_eye(iris, side):
    return open_eye(iris, side) + line("M12,-14 Q19,-15 23,-20 M16,-7 Q22,-7 26,-11", width=3.5)


def under_lid(eye, lid):
    return within(f"{lid} V30 H-30 Z", eye)


def sleepy_eye(iris, side):
    return (under_lid(placed(0, 0, open_eye(iris, side), scale=1.05), "M-30,-4 Q0,-13 30,2")
            + circle(-5.5 * side, 0, 4.5, WHITE) + line("M-19,-5 Q0,-13 21,-2 L25,-3", width=6))


def angry_eye(iris, side):
    return under_lid(open_eye(iris, side), "M-30,5 L30,-21") + line("M-22,0 L22,-19", width=7.5)


def happy_eye(*_):
    return line("M-16,7 Q0,-18 17,7", width=6.5)


def squeezed_eye(*_):
    return line("M15,-13 L-13,1 L16,11", width=7)


def wide_eye(_, side):
    return inked(oval(0, -1, 20, 23), WHITE) + circle(-1, 0, 8, OUTLINE) + circle(-1 - 2.5 * side, -3, 2.6, WHITE)


def weeping_eye(*_):
    stream = "M-10,3 Q-12,30 -7,60 Q5,72 17,58 Q15,30 13,3 Z"
    return (path(stream, TEAR, stroke=darker(TEAR, 0.35), stroke_width=2.5) + line("M-2,16 Q-2,28 0,38", WHITE, 4)
            + line("M-17,-2 Q0,9 19,2", width=7))


def open_mouth(outline, tongue_y, teeth):
    return path(outline, THROAT) + within(outline, ellipse(0, tongue_y, 15, 11, PINK), teeth) + line(outline, width=4)


def smile(_):
    return both(line("M0,-6 V-1 Q3,8 11,7 Q17,6 19,0", width=4))


def grin(teeth):
    return open_mouth("M-17,1 Q-8,6 0,0 Q8,6 17,1 Q16,27 0,27 Q-16,27 -17,1 Z", 26, teeth) + line("M0,-6 V0", width=4)


def smirk(teeth):
    return (open_mouth("M-17,3 Q-7,7 0,2 Q13,5 25,-5 Q23,25 3,25 Q-13,24 -17,3 Z", 26, teeth)
            + line("M0,-6 V2 M22,-8 L29,-3", width=4))


def guffaw(teeth):
    return open_mouth("M-26,-2 Q-12,4 0,0 Q12,4 26,-2 Q25,35 0,35 Q-25,35 -26,-2 Z", 31, teeth)


def gasp(teeth):
    return open_mouth(oval(0, 17, 12, 16), 34, teeth)


def wail(teeth):
    return open_mouth("M-21,26 Q-20,2 0,2 Q20,2 21,26 Q21,33 11,30 Q0,27 -11,30 Q-21,33 -21,26 Z", 32, teeth)


def snarl(_):
    outline = "M-23,22 Q-24,4 -12,5 Q0,2 12,5 Q24,4 23,22 Q21,27 12,24 Q0,21 -12,24 Q-21,27 -23,22 Z"
    return inked(outline, WHITE, 4) + line("M-10,6 V23 M0,5 V22 M10,6 V23", width=2.5)


RAISED_BROW = "M-9,-33 Q1,-40 12,-34"
WORRIED_BROW = "M-14,-28 Q-2,-18 15,-17"
CHEEKS = both(ellipse(64, 35, 14, 9, BLUSH, opacity=0.45),
              line("M59,32 l-2,6 M66,32 l-2,6 M73,32 l-2,6", WHITE, 2, opacity=0.6))


def flush(color, opacity):
    """A wash over the brow that fades out towards the eyes."""
    return group(*(rect(-130, -110, 260, 70 + 4 * band, color, opacity=opacity / 14) for band in range(14)))


class Expression(NamedTuple):
    left_eye: Callable
    right_eye: Callable
    mouth: Callable
    brow: str = ""
    wash: str = ""

    def features(self, iris, teeth):
        def eye(draw, side):
            return placed(EYE_X, EYE_Y, draw(iris, side), self.brow and line(self.brow))

        return CHEEKS + placed(0, MOUTH_Y, self.mouth(teeth)) + mirrored(eye(self.left_eye, -1)) + eye(self.right_eye, 1)


HELLO = Expression(open_eye, happy_eye, grin)
LAUGHING = Expression(squeezed_eye, squeezed_eye, guffaw)
SURPRISED = Expression(wide_eye, wide_eye, gasp, "M-11,-36 Q1,-46 14,-37")
CRYING = Expression(weeping_eye, weeping_eye, wail, WORRIED_BROW, flush("#6A8CFF", 0.22))
FUMING = Expression(angry_eye, angry_eye, snarl, wash=flush("#F5222D", 0.85))
