"""Bruno: big and gentle, in dungarees, with a pot of honey and the bee that follows it."""
from art.managers.faces import RAISED_BROW, Expression, open_eye, smile
from art.managers.manager import CHIN_SHADOW, Manager
from art.managers.shapes import OUTLINE, both, feet, form, inked, limb, line, oval, paw, symmetric
from art.palette import CREAM, GOLD, WHITE, darker
from art.svg import circle, ellipse, path, placed

FUR = "#B9784A"
MUZZLE = "#FBE0B8"
DENIM = "#4A86DB"
LEAF = "#6CCB5F"

SKULL = symmetric("M0,-78 C54,-78 88,-50 96,0 C106,56 62,82 0,82")
EAR = form(oval(70, -66, 30, 30), FUR, circle(69, -64, 16, MUZZLE))
SPROUT = (limb("M0,-74 Q-2,-88 2,-96", LEAF, 1.5) + form("M2,-94 Q6,-118 32,-112 Q28,-88 2,-94 Z", LEAF, depth=4, width=4)
          + form("M0,-92 Q-6,-110 -24,-104 Q-20,-86 0,-92 Z", LEAF, depth=4, width=4))
NOSE = inked(symmetric("M0,15 Q16,14 13,23 Q8,32 0,32"), OUTLINE, 3) + ellipse(-3, 19, 5, 2.4, WHITE, opacity=0.7)

DUNGAREES = (inked("M-90,66 Q-44,66 -38,34 H38 Q44,66 90,66 V130 H-90 Z", DENIM, 4)
             + both(limb("M42,0 L30,38", DENIM, 8), inked(oval(29, 42, 5.5, 5.5), GOLD, 3))
             + line("M-18,60 H18 V72 Q18,86 0,86 Q-18,86 -18,72 Z", CREAM, 2.5, stroke_dasharray="4 5"))
HONEY = path("M-34,-30 H34 V-10 Q26,-2 20,-10 Q14,-14 13,2 Q6,12 0,2 Q0,-12 -10,-10 Q-18,2 -24,-8 H-34 Z", GOLD)
POT = placed(66, 68, form(symmetric("M0,-26 L22,-26 C42,-10 38,32 14,32 L0,32"), "#E8684F", HONEY),
             form(oval(0, -27, 27, 9), GOLD, ellipse(0, -27, 18, 4, darker(GOLD, 0.15)), depth=3, width=4), angle=8)
BODY = (limb("M-54,34 Q-88,38 -104,10", FUR, 28) + feet(FUR, x=36, length=28)
        + form(symmetric("M0,-14 C46,-14 68,14 74,52 C80,92 60,110 30,110 L0,110"), FUR, DUNGAREES, CHIN_SHADOW)
        + limb("M64,24 Q108,44 98,76", FUR, 26) + POT + paw(94, 82, FUR, angle=-80, scale=1.05))
BEE = placed(114, -168, inked(oval(-3, -14, 6, 9), WHITE, 3), inked(oval(7, -13, 6, 8), WHITE, 3),
             form(oval(0, 0, 16, 12), GOLD, line("M1,-12 V12 M10,-12 V12"), depth=4, width=3.5),
             circle(-8, -1, 2.2, OUTLINE), angle=-14)

BRUNO = Manager(fur=FUR, iris="#B5672E", backdrop="#7CCBF5", skull=SKULL, markings=ellipse(0, 44, 37, 32, MUZZLE),
                ears=both(EAR) + SPROUT, front=NOSE, teeth="", hand=paw(0, 0, FUR, pads=MUZZLE), body=BODY,
                held=paw(-108, 4, FUR, angle=-22, scale=1.25, pads=MUZZLE) + BEE,
                at_ease=Expression(open_eye, open_eye, smile, RAISED_BROW), tilt=4)
