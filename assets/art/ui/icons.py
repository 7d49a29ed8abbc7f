"""Interface icons: white glyphs for layouts to tint. Each is drawn on a grid of 24, where black cuts a hole."""
from art.palette import WHITE
from art.svg import circle, element, ellipse, group, path, placed, rect
from art.ui.paint import data_file, line, solid, star_outline

SIDE = 72
GRID = 24
HOLE = "#000000"


def pen(outline, width=2.6):
    return line(outline, WHITE, width)


def cut(outline, width=1.8):
    return line(outline, HOLE, width)


def shape(outline):
    return solid(outline, WHITE, 1.8)


def ring(x, y, radius, width=2.4):
    return circle(x, y, radius, "none", stroke=WHITE, stroke_width=width)


def disc(*holes):
    return circle(12, 12, 10.5, WHITE) + "".join(holes)


def mirrored(drawing):
    return group(drawing, transform=f"translate({GRID} 0) scale(-1 1)")


def person(x, y=0, scale=1):
    figure = "M-7 20.5Q-7 13.5 0 13.5Q7 13.5 7 20.5Z"
    gap = circle(0, 7.5, 5.4, HOLE) + solid(figure, HOLE, 4)
    return placed(x, y, gap, circle(0, 7.5, 4.2, WHITE), shape(figure), scale=scale)


def gear(color):
    teeth = (placed(12, 12, rect(-2.4, -10.6, 4.8, 6, color, 1.3), angle=45 * index) for index in range(8))
    return "".join(teeth) + circle(12, 12, 7.8, color)


SWORD = shape("M3 3L6.5 3.6L17 14.5L14.5 17L3.6 6.5Z") + pen("M12.6 19.4L19.4 12.6M16.5 16.5L21 21", 2.4)
SPEAKER = shape("M3 9.5H7L12 5V19L7 14.5H3Z")
HEART = "M12 20.5C4 15 2.5 11.5 2.5 8.7C2.5 3.5 9.5 2.3 12 7.5C14.5 2.3 21.5 3.5 21.5 8.7C21.5 11.5 20 15 12 20.5Z"
CHEVRON = pen("M9 4.5L16.5 12L9 19.5", 3.6)

GLYPHS = {
    "settings": gear(WHITE) + circle(12, 12, 3.5, HOLE),
    "mail": rect(2, 4.5, 20, 15, WHITE, 3) + cut("M4.5 7.5L12 13.5L19.5 7.5"),
    "trophy": (shape("M7 3.5H17V9Q17 14 12 14Q7 14 7 9ZM8 21Q8 18.5 12 18.5Q16 18.5 16 21Z") + pen("M12 14V18")
               + pen("M7 5.5H3Q3 11.5 8 11.5M17 5.5H21Q21 11.5 16 11.5", 1.9)),
    "replay": (pen("M4.6 8A8.7 8.7 0 1 1 3.8 14.5") + shape("M2.6 3.8L3.2 9.4L8.6 8Z")
               + shape("M10.5 8.8L15.8 12L10.5 15.2Z")),
    "ladder": (rect(8.7, 10, 6.6, 12, WHITE, 1.2) + rect(1.5, 14, 6.2, 8, WHITE, 1.2)
               + rect(16.3, 16.5, 6.2, 5.5, WHITE, 1.2) + solid(star_outline(12, 5.2, 3.6, 1.7), WHITE, 0.8)),
    "person": person(12),
    "friends": person(17, 2, 0.8) + person(9),
    "add_friend": person(9) + pen("M19 6V13M15.5 9.5H22.5", 2.4),
    "search": ring(10, 10, 6.5, 2.8) + pen("M15.2 15.2L20.5 20.5", 3.6),
    "gift": (rect(2.5, 7.5, 19, 5, WHITE, 1.4) + rect(4, 13.7, 16, 8.3, WHITE, 1.4) + cut("M12 8V22")
             + pen("M12 7C6 7 5.5 2.5 8.3 2.5Q11 2.5 12 7Q13 2.5 15.7 2.5C18.5 2.5 18 7 12 7", 1.8)),
    "globe": (ring(12, 12, 9.5, 2) + ellipse(12, 12, 4.2, 9.5, "none", stroke=WHITE, stroke_width=1.7)
              + pen("M3.5 8.8H20.5M3.5 15.2H20.5", 1.7)),
    "eye": (shape("M1.8 12Q6 5.3 12 5.3T22.2 12Q18 18.7 12 18.7T1.8 12Z") + circle(12, 12, 4.8, HOLE)
            + circle(12, 12, 2.7, WHITE)),
    "lock": (rect(4, 10, 16, 12, WHITE, 3) + pen("M7.8 10V7.3A4.2 4.2 0 0 1 16.2 7.3V10") + circle(12, 15, 1.9, HOLE)
             + cut("M12 15V18.3")),
    "check": pen("M4 12.5L9.5 18L20 6.5", 3.8),
    "cross": pen("M5.5 5.5L18.5 18.5M18.5 5.5L5.5 18.5", 3.8),
    "plus": pen("M12 4.5V19.5M4.5 12H19.5", 4.2),
    "minus": pen("M4.5 12H19.5", 4.2),
    "pencil": shape("M3.5 20.5L4.5 15.5L16.5 3.5L20.5 7.5L8.5 19.5Z") + cut("M12.8 4.8L19.2 11.2", 1.4),
    "reset": pen("M19.2 8A8.3 8.3 0 1 0 20 14.5", 3) + shape("M21.4 3.5L20.8 9.8L14.7 8.3Z"),
    "swap": pen("M4 8H19M15.5 3.8L20 8L15.5 12M20 16.5H5M8.5 12.5L4 16.5L8.5 20.7"),
    "play": shape("M7 4.5L20 12L7 19.5Z"),
    "pause": rect(5, 4, 5, 16, WHITE, 1.6) + rect(14, 4, 5, 16, WHITE, 1.6),
    "slow": rect(3.5, 4.5, 3.8, 15, WHITE, 1.4) + shape("M10.8 5.5L21 12L10.8 18.5Z"),
    "fast": shape("M3 6L11.5 12L3 18ZM13.5 6L22 12L13.5 18Z"),
    "exit": pen("M12 3.5H6Q4 3.5 4 5.5V18.5Q4 20.5 6 20.5H12M10 12H20.5M16.5 7.5L21 12L16.5 16.5"),
    "smile": disc(ellipse(8.3, 9.3, 1.4, 1.9, HOLE), ellipse(15.7, 9.3, 1.4, 1.9, HOLE),
                  path("M6.8 13.5H17.2A5.2 5 0 0 1 6.8 13.5Z", HOLE)),
    "music": (pen("M9 18V6M20 16V4", 2.2) + shape("M9 5.5L20 3V6.5L9 9Z") + ellipse(6.3, 18.3, 3.8, 3.2, WHITE)
              + ellipse(17.3, 16.3, 3.8, 3.2, WHITE)),
    "sound": SPEAKER + pen("M15.7 9Q17.7 12 15.7 15M18.7 5.7Q23.5 12 18.7 18.3", 2.1),
    "vibration": (rect(7, 2.5, 10, 19, WHITE, 2.4) + rect(8.8, 5, 6.4, 12, HOLE, 0.8)
                  + pen("M4 7L2 9.5L4 12L2 14.5L4 17M20 7L22 9.5L20 12L22 14.5L20 17", 1.6)),
    "coupon": (rect(1.5, 5, 21, 14, WHITE, 2.4) + circle(1.5, 12, 2.5, HOLE) + circle(22.5, 12, 2.5, HOLE)
               + solid(star_outline(12, 12.3, 4.4, 2), HOLE, 0.8)),
    "no_network": (pen("M2.5 9Q12 1 21.5 9M6.3 13.5Q12 8.7 17.7 13.5") + circle(12, 18.3, 2.4, WHITE)
                   + cut("M4.5 3L20 20.5", 5) + pen("M4.5 3L20 20.5", 2.2)),
    "wrench": (circle(16, 8, 6.3, WHITE) + pen("M14 10L4.5 19.5", 4.8) + cut("M16.5 7.5L22 2", 4.2)
               + circle(4.6, 19.4, 1, HOLE)),
    "clock": disc(cut("M12 6.3V12L16 14.5", 2.3)),
    "info": disc(circle(12, 7.2, 1.7, HOLE), cut("M12 11.5V17.3", 2.8)),
    "help": disc(cut("M8.7 9.3C8.7 5 15.5 5 15.5 9.2C15.5 11.8 12 11.5 12 14", 2.3), circle(12, 17.8, 1.5, HOLE)),
    "warning": solid("M12 3.5L21.5 20H2.5Z", WHITE, 3) + cut("M12 8.5V13.7", 2.5) + circle(12, 17.7, 1.5, HOLE),
    "star": shape(star_outline(12, 12.8, 10, 4.9)),
    "heart": path(HEART, WHITE),
    "crown": shape("M2.5 7L7.5 11.5L12 4.5L16.5 11.5L21.5 7L19.5 16.5H4.5Z") + pen("M5 20.2H19", 2.2),
    "save": pen("M12 3.5V14.5M7.2 10.3L12 15L16.8 10.3M3.5 15.5V20.5H20.5V15.5"),
    "trash": pen("M4 6H20M9.5 3.5H14.5", 2.4) + shape("M6 9.5H18L17 21H7Z") + cut("M10 12V18M14 12V18", 1.5),
    "swords": mirrored(SWORD) + cut("M7 7L15 15", 6.6) + SWORD,
    "shield": (shape("M12 2.5Q16 5 20 5V11Q20 18 12 21.5Q4 18 4 11V5Q8 5 12 2.5Z")
               + solid(star_outline(12, 11.8, 4.6, 2.1), HOLE, 0.6)),
    "palette": disc(circle(19.5, 19, 6, HOLE),
                    *(circle(x, y, 1.9, HOLE) for x, y in ((6.5, 14), (7.3, 8.3), (12.4, 5.8), (17.3, 8.8)))),
    "flag": pen("M5 3V21.5", 2.4) + shape("M5 4.5Q9 2.5 12.5 4.5T20 4.5V13.5Q16 15.5 12.5 13.5T5 13.5Z"),
    "pin": (path("M12 22.5C7 17 4.3 13 4.3 9.5A7.7 7.7 0 0 1 19.7 9.5C19.7 13 17 17 12 22.5Z", WHITE)
            + circle(12, 9.5, 3, HOLE)),
    "tag": shape("M3.5 3.5H11.5L21 13L13 21L3.5 11.5Z") + circle(7.7, 7.7, 1.8, HOLE),
    "news": shape("M3 9.5H8L17 4V19L8 13.5H3Z") + pen("M6.5 14L8 19.5", 3) + pen("M20.7 9Q22.3 11.5 20.7 14", 2),
    "chat": (rect(2, 3, 20, 14.5, WHITE, 4.5) + shape("M7 16V21L13 16Z")
             + "".join(circle(x, 10.3, 1.4, HOLE) for x in (7.3, 12, 16.7))),
    "document": rect(4, 2, 16, 20, WHITE, 2.8) + cut("M8 7.5H16M8 12H16M8 16.5H13"),
    "gamepad": (shape("M7 6.5H17Q21 6.5 22 16Q22 20.5 16 15.5H8Q2 20.5 2 16Q3 6.5 7 6.5Z")
                + cut("M7.5 9V13.4M5.3 11.2H9.7", 1.5) + circle(15.3, 12.3, 1.2, HOLE) + circle(17.8, 9.9, 1.2, HOLE)),
    "robot": (rect(3.5, 7.5, 17, 13.5, WHITE, 4) + pen("M12 7V4M1.8 13V16M22.2 13V16", 1.8)
              + circle(12, 3.3, 1.8, WHITE) + circle(8.5, 13, 1.8, HOLE) + circle(15.5, 13, 1.8, HOLE)
              + cut("M9.5 17.5H14.5", 1.5)),
    "up": shape("M12 3.5L20 12.5H15V20.5H9V12.5H4Z"),
    "next": CHEVRON,
    "back": mirrored(CHEVRON),
}


def stencil(glyph, paint):
    """The glyph in any paint, on the grid."""
    return element("mask", glyph, id="glyph") + rect(0, 0, GRID, GRID, paint, mask="url(#glyph)")


def files():
    for name, glyph in GLYPHS.items():
        yield data_file(f"icon/{name}", SIDE, SIDE, placed(0, 0, stencil(glyph, WHITE), scale=SIDE / GRID))
