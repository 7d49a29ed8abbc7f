"""Pip: eager to begin, in a sailor collar, brandishing a carrot."""
from art.managers.faces import Expression, grin, lashed_eye
from art.managers.manager import CHIN_SHADOW, Manager
from art.managers.shapes import OUTLINE, PINK, both, feet, form, inked, limb, line, oval, paw, sparkle, symmetric
from art.palette import CORAL, GOLD, WHITE, darker
from art.svg import path, placed

FUR = "#FFF3EE"
DRESS = "#FF7396"
CARROT = "#FF9038"
LEAF = "#6CCB5F"

SKULL = symmetric("M0,-68 C46,-68 76,-44 84,-4 C108,52 60,78 0,78")
UPRIGHT_EAR = form("M-52,-50 C-78,-90 -78,-150 -52,-156 C-22,-158 -8,-100 -16,-56 Z", FUR,
                   path("M-40,-60 C-58,-90 -62,-132 -50,-137 C-36,-136 -26,-96 -29,-60 Z", PINK))
FOLDED_EAR = (form("M14,-56 C10,-96 22,-140 50,-142 C78,-136 68,-84 52,-50 Z", FUR,
                   path("M28,-60 C26,-90 34,-118 46,-122 C56,-114 50,-84 41,-58 Z", PINK))
              + form("M36,-138 C64,-156 108,-128 108,-98 C104,-84 54,-92 36,-138 Z", FUR, depth=6))
LOOP = form("M0,0 Q14,-22 28,-16 Q34,0 28,16 Q14,20 0,0 Z", CORAL, line("M6,0 H16", darker(CORAL), 3), depth=5, width=4)
BOW = placed(50, -56, both(LOOP), inked(oval(0, 0, 7, 8), GOLD, 4), angle=24)
NOSE = inked(symmetric("M0,24 Q8,23 7,27 Q4,32 0,32"), "#FF7F9C", 3)
TEETH = path("M-7,-4 V11 H7 V-4 Z", WHITE) + line("M0,0 V10", OUTLINE, 1.5)

COLLAR = (both(form("M0,36 Q36,34 48,10 L36,-6 H0 Z", WHITE, line("M6,28 Q30,25 40,7", DRESS, 3),
                    CHIN_SHADOW, depth=4, width=4),
               inked("M0,38 L14,56 L3,58 Z", GOLD, 3.5)) + inked(oval(0, 38, 6, 6), GOLD, 3.5))
SKIRT = form(symmetric("M0,-10 C30,-10 40,10 46,40 Q52,66 64,86 Q40,102 0,102"), DRESS,
             line("M-66,76 Q0,106 66,76", WHITE, 5))
FROND = form(oval(0, -16, 7, 17), LEAF, depth=4, width=4)
BIG_CARROT = placed(-108, 6, *(placed(0, -44, FROND, angle=angle) for angle in (-34, 34, 0)),
                    form(symmetric("M0,-50 C30,-50 18,0 5,44 Q3,48 0,48"), CARROT,
                         line("M-20,-30 h14 M20,-16 h-12 M-16,-4 h10", darker(CARROT), 3), depth=5), angle=-12)
BODY = (form(oval(62, 90, 17, 17), FUR, depth=5) + limb("M-34,34 Q-70,50 -96,30", FUR, 19)
        + limb("M34,36 Q66,46 86,24", FUR, 19) + feet(FUR, x=29, length=26) + SKIRT + COLLAR)
HELD = (BIG_CARROT + paw(-100, 26, FUR, angle=-60, scale=0.9) + paw(92, 16, FUR, angle=28, pads=PINK)
        + sparkle(122, -34, 12, GOLD) + sparkle(112, -92, 8, GOLD))

PIP = Manager(fur=FUR, iris="#E5528C", backdrop="#FF8FA3", skull=SKULL, markings="", ears=UPRIGHT_EAR + FOLDED_EAR,
              front=NOSE + BOW, teeth=TEETH, hand=paw(0, 0, FUR, pads=PINK), body=BODY, held=HELD,
              at_ease=Expression(lashed_eye, lashed_eye, grin), tilt=5)
