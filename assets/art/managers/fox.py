"""Rusty: bold and cheeky, with an adventurer's scarf, flipping a stone."""
from art.managers.faces import Expression, open_eye, smirk
from art.managers.manager import CHIN_SHADOW, TORSO, Manager
from art.managers.shapes import OUTLINE, both, feet, form, inked, limb, line, paw, sparkle, stone, symmetric
from art.palette import CREAM, GOLD, TEAL, WHITE, darker
from art.svg import ellipse, path, placed

FUR = "#FA8432"
SOCKS = "#74403F"

SKULL = symmetric("M0,-72 C44,-72 78,-52 86,-10 Q92,6 110,14 Q104,24 96,27 Q100,36 105,41 C80,66 42,80 0,80")
MASK = path(symmetric("M0,20 C16,20 18,30 34,29 C56,28 72,8 120,6 L120,90 L0,90"), CREAM)
BROW = ellipse(0, 0, 11, 6, CREAM)
BROWS = placed(-38, -27, BROW, angle=12) + placed(40, -33, BROW, angle=-16)
EAR = form("M20,-62 C34,-100 60,-126 88,-136 C102,-100 98,-58 80,-24 Z", FUR,
           path("M44,-60 Q56,-92 79,-108 Q88,-76 76,-40 Z", CREAM),
           path("M40,-122 L64,-108 L72,-116 L82,-102 L88,-110 L104,-96 V-150 Z", SOCKS))
QUIFF = form("M-24,-62 Q-26,-84 -10,-96 Q-10,-86 -4,-82 Q2,-98 22,-100 Q12,-88 22,-62 Z", FUR)
NOSE = inked(symmetric("M0,20 Q11,19 9,25 Q5,32 0,32"), OUTLINE, 3) + ellipse(-2, 23, 3.5, 1.8, WHITE, opacity=0.7)

TAIL = form("M30,100 C90,124 146,84 136,22 C133,4 126,-8 114,-20 C110,6 84,10 74,36 C68,54 58,64 36,64 Z", FUR,
            path("M70,22 L94,38 L100,26 L114,44 L122,30 L146,44 V-30 H70 Z", CREAM))
SCARF = (form("M-46,-2 H46 Q48,20 30,30 Q12,42 0,56 Q-12,42 -30,30 Q-48,20 -46,-2 Z", TEAL, CHIN_SHADOW,
              line("M-26,19 Q0,32 26,19", darker(TEAL), 3), depth=5) + sparkle(0, 39, 8, GOLD, 0))
BODY = (TAIL + limb("M-36,34 Q-70,52 -92,30", FUR, 22) + feet(SOCKS) + form(TORSO, FUR, ellipse(0, 68, 30, 36, CREAM))
        + limb("M42,30 Q74,50 52,70", FUR, 20) + paw(46, 72, SOCKS, angle=-110, scale=0.9) + SCARF)
HELD = paw(-98, 26, SOCKS, angle=-30) + stone(-118, -14, 19, "#3B3558") + sparkle(-130, -52, 10, GOLD)

RUSTY = Manager(fur=FUR, iris="#2FBF8F", backdrop="#35C4B0", skull=SKULL, markings=MASK + BROWS, ears=both(EAR) + QUIFF,
                front=NOSE, teeth=both(path("M6,-4 L12,12 L18,-4 Z", WHITE)), hand=paw(0, 0, SOCKS, pads="#FFC3B0"),
                body=BODY, held=HELD, at_ease=Expression(open_eye, open_eye, smirk), tilt=6)
