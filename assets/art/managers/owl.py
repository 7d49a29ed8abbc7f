"""Sage: a scholar in spectacles and a mortarboard, never without the book of openings."""
from art.managers.faces import EYE_X, EYE_Y, Expression, open_eye
from art.managers.manager import CHIN_SHADOW, Manager
from art.managers.shapes import both, form, inked, limb, line, mirrored, oval, symmetric
from art.palette import CORAL, CREAM, FELT, GOLD, WHITE, darker, lighter
from art.svg import circle, ellipse, path, placed, rect

FEATHERS = "#8E76DB"
WINGS = darker(FEATHERS, 0.2)
HORN = "#FFA93A"
CAP = "#433D70"

SKULL = symmetric("M0,-72 C60,-72 98,-44 98,10 C98,60 56,80 0,80")
DISC = path(symmetric("M0,-18 C14,-48 86,-54 86,10 C86,54 44,72 0,72"), CREAM)
TUFT = form("M50,-60 Q80,-68 104,-92 Q108,-74 100,-62 Q108,-62 114,-66 Q112,-40 90,-22 Z", WINGS)
LENS = oval(EYE_X, EYE_Y, 31, 31)
SPECTACLES = both(line(LENS, width=8), line("M0,-1 Q6,-1 10,2 M72,0 L95,-6", width=8), line(LENS, GOLD, 3.5),
                  line("M0,-1 Q6,-1 10,2 M72,0 L95,-6", GOLD, 3.5))
BEAK = form(symmetric("M0,20 Q12,20 14,31 Q10,42 0,49"), HORN, depth=6, width=4)
LOWER_BEAK = inked("M-9,2 Q0,30 9,2 Z", darker(HORN, 0.15), 4)
MORTARBOARD = placed(-2, -74, form("M-42,-12 V10 Q0,26 42,10 V-12 Z", CAP),
                     form("M0,-44 L78,-20 L0,2 L-78,-20 Z", lighter(CAP, 0.12), depth=4),
                     limb("M0,-22 L-58,-15 V4", GOLD, 1.5), line("M0,-22 L-58,-15 V4", GOLD, 4),
                     inked("M-58,2 Q-68,14 -67,26 H-49 Q-48,14 -58,2 Z", GOLD, 3.5),
                     ellipse(0, -22, 7, 4.5, GOLD), angle=-7)

WING = form("M-14,24 C-26,0 -20,-26 -6,-36 Q2,-34 1,-22 Q12,-34 17,-26 Q20,-20 13,-10 "
            "Q25,-14 26,-6 C26,10 8,32 -14,24 Z", WINGS)
DOWN = "".join(line(f"M{x - 7},{y} q7,10 14,0", lighter(FEATHERS, 0.2), 3.5)
               for x, y in ((-20, 56), (0, 56), (20, 56), (-10, 74), (10, 74)))
TALONS = both(*(inked(oval(x, 112, 7, 9), HORN, 4) for x in (15, 39, 27)))
BOW_TIE = both(form("M0,26 L24,14 Q30,26 24,39 Z", CORAL, depth=4, width=4)) + inked(oval(0, 26, 6, 7), CORAL, 4)
OPENING = ((-6, -12, WHITE), (10, -12, CAP), (-6, 4, CAP), (10, 4, WHITE))
BOOK = placed(60, 62, inked("M-24,-32 H30 V38 H-24 Z", CREAM, 4),
              form("M-30,-36 H24 V33 H-30 Z", lighter(FELT, 0.12), rect(-30, -36, 9, 70, GOLD), depth=4),
              *(circle(x, y, 7, color) for x, y, color in OPENING), angle=10)
BODY = (placed(-76, 34, mirrored(WING), angle=-34, scale=1.4)
        + form(symmetric("M0,-14 C46,-14 66,20 66,56 C66,94 38,110 0,110"), FEATHERS,
               ellipse(0, 66, 42, 42, CREAM), DOWN, CHIN_SHADOW)
        + TALONS + BOW_TIE + BOOK + placed(84, 86, WING, angle=-50, scale=0.75))

SAGE = Manager(fur=FEATHERS, iris="#F0A020", backdrop="#FFD36B", skull=SKULL, markings=DISC, ears=both(TUFT),
               front=SPECTACLES + BEAK + MORTARBOARD, teeth="", hand=placed(0, 0, WING, scale=0.8), body=BODY, held="",
               at_ease=Expression(open_eye, open_eye, lambda _: LOWER_BEAK), tilt=-4)
