"""Mochi: cool and half asleep, in a hoodie and headphones, with a mug of cocoa."""
from art.managers.faces import Expression, sleepy_eye, smile
from art.managers.manager import TORSO, Manager
from art.managers.shapes import PINK, both, feet, form, inked, limb, line, oval, paw, symmetric
from art.palette import CORAL, CREAM, GOLD, WHITE, darker, lighter
from art.svg import ellipse, path, placed

FUR = "#A9B6D6"
STRIPES = "#7583B0"
HOODIE = "#FFC53D"

SKULL = symmetric("M0,-68 C50,-68 86,-46 94,0 C106,56 62,78 0,78")
BLAZE = path(symmetric("M0,-16 C12,-6 14,26 40,29 C66,32 84,44 84,90 L0,90"), WHITE)
TABBY = both(line("M0,-68 V-40 M20,-68 L18,-46 M98,4 L78,8 M102,20 L84,21", STRIPES, 8))
EAR = form("M24,-60 Q46,-98 76,-112 Q84,-114 86,-104 Q94,-66 84,-26 Z", FUR,
           path("M46,-58 Q56,-82 74,-94 Q80,-68 76,-42 Z", PINK))
BAND = limb("M-96,-10 C-96,-104 96,-104 96,-10", CORAL, 8)
CUPS = both(placed(96, -4, form(oval(9, 0, 13, 23), CORAL, depth=6), form(oval(-2, 0, 10, 29), "#5A4C8C", depth=6),
                   angle=-8))
NOSE = inked(symmetric("M0,23 Q9,22 7,26 Q4,32 0,32"), PINK, 3)
WHISKERS = both(line("M80,40 L110,38 M78,50 L106,56", width=3))

TAIL_CURVE = "M36,94 C84,108 112,88 102,58 C96,38 104,24 120,26"
TAIL = limb(TAIL_CURVE, FUR, 20) + line(TAIL_CURVE, STRIPES, 20, stroke_dasharray="10 14", stroke_linecap="butt")
MUG = placed(0, 62, limb("M20,-8 Q38,-8 34,4 Q32,12 20,11", CORAL, 3),
             form("M-23,-20 H23 V10 Q23,24 9,24 H-9 Q-23,24 -23,10 Z", CORAL, depth=5),
             inked(oval(0, -20, 23, 7), "#8A5238", 4),
             ellipse(-3, -21, 8, 3, CREAM), path("M-10,4 Q-2,-6 6,2 L12,-2 V10 L6,6 Q-2,14 -10,4 Z", CREAM))
BODY = (TAIL + feet(WHITE) + form(TORSO, HOODIE, line("M-56,96 Q0,104 56,96", darker(HOODIE), 3))
        + form(oval(0, 8, 56, 20), lighter(HOODIE, 0.25), depth=5)
        + both(limb("M45,38 Q62,66 34,70", HOODIE, 20)) + MUG + both(paw(28, 68, WHITE, angle=-80, scale=0.8)))
DOZE = "".join(placed(x, y, limb("M-7,-7 H7 L-7,7 H7", GOLD, 3.5), scale=scale, angle=12)
               for x, y, scale in ((112, -146, 0.8), (126, -180, 1.15)))

MOCHI = Manager(fur=FUR, iris="#3DA9F5", backdrop="#8C6FE0", skull=SKULL, markings=BLAZE + TABBY, ears=BAND + both(EAR),
                front=NOSE + WHISKERS + CUPS, teeth=both(path("M7,-4 L12,10 L17,-4 Z", WHITE)),
                hand=paw(0, 0, WHITE, pads=PINK), body=BODY, held=DOZE,
                at_ease=Expression(sleepy_eye, sleepy_eye, smile), tilt=-7)
