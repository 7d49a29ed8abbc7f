"""What the player presses: buttons, tabs, switches, check boxes, and the marks that guide a finger."""
from art.palette import CREAM, GOLD, TEAL, WHITE, darker, lighter, mix
from art.svg import circle, ellipse, group, linear_gradient, path, picture, placed, rect
from art.ui.paint import (ABYSS, BERRY, LILAC, SAND, SLATE, VIOLET, blurred, data_file, golden, line, shaded,
                          sparkle, sticker)

LOOKS = {  # face, lower edge
    "teal": (lighter(TEAL, 0.08), "#0C7D72"),
    "gold": (GOLD, "#BF730C"),
    "coral": (BERRY, "#8A2138"),
    "plum": (VIOLET, "#3F2E85"),
    "grey": (SLATE, "#45415C"),
    "cream": ("#F8EBD0", "#BFA67A"),
}
SPINNER_DOTS = 10


def key(width, height, radius, face, edge, depth=7):
    """A raised face with a bright upper rim over a darker lower edge."""
    top = height - 4 - depth
    return (rect(0, 0, width, height, darker(edge, 0.6), radius),
            rect(2, 2, width - 4, height - 4, edge, radius - 2),
            shaded(lambda paint: rect(2, 2, width - 4, top, paint, radius - 2), lighter(face, 0.55), face),
            shaded(lambda paint: rect(4, 6, width - 8, top - 6, paint, radius - 5),
                   lighter(face, 0.16), face, mix(face, edge, 0.14)))


def button(face, edge):
    return *key(64, 80, 24, face, edge), ellipse(16, 14, 6, 3, WHITE, opacity=0.6, transform="rotate(-32 16 14)")


def round_button(face, edge):
    return (circle(48, 48, 47, darker(edge, 0.6)), circle(48, 48, 45, edge),
            shaded(lambda paint: ellipse(48, 44.5, 44, 41.5, paint), lighter(face, 0.55), face),
            shaded(lambda paint: ellipse(48, 46, 41.5, 38.5, paint), lighter(face, 0.16), face, mix(face, edge, 0.14)),
            line("M17 33A35 33 0 0 1 31 17", WHITE, 4, opacity=0.5))


def hero():
    face, edge = LOOKS["gold"]
    return (*key(160, 128, 52, face, edge, depth=12),
            path("M12 54Q12 12 54 12H106Q148 12 148 54Z", WHITE, opacity=0.2),
            line("M20 40Q25 23 42 19", WHITE, 6, opacity=0.8), sparkle(134, 30, 10))


def cross():
    outline = "M34 31L62 59M62 31L34 59"
    return group(line(outline, LOOKS["coral"][1], 11), transform="translate(0 3)"), line(outline, WHITE, 11)


def sunken_tab():
    return (rect(0, 4, 64, 76, "#5A4799", 24), rect(0, 2, 64, 76, "#19133A", 24), rect(2, 7, 60, 70, "#2A2052", 22))


def switch(is_on):
    track = (lighter(TEAL, 0.08), LOOKS["teal"][1]) if is_on else (SLATE, LOOKS["grey"][1])
    knob_x = 112 if is_on else 32
    return (rect(0, 4, 144, 64, darker(track[1], 0.5), 32), rect(2, 6, 140, 60, track[1], 30),
            rect(3, 11, 138, 54, track[0], 27), circle(knob_x, 38, 26, ABYSS, opacity=0.35),
            shaded(lambda paint: circle(knob_x, 35, 25, paint), WHITE, "#E4DCF2"))


def check_box():
    return rect(8, 8, 56, 56, "#9B86E6", 16), rect(12, 12, 48, 48, SAND, 12), rect(12, 16, 48, 44, CREAM, 12)


def chosen_ring():
    """Lies over the rim of a round portrait, with a tick at its lower right."""
    ring = golden(lambda paint: circle(68, 68, 54, "none", stroke=paint, stroke_width=9))
    return sticker(ring, circle(108, 108, 20, TEAL), line("M99 108L106 115L118 101", WHITE, 6), width=2.5)


def arrow():
    return sticker(golden(lambda paint: line("M16 14L36 36L16 58", paint, 13)))


def spinner():
    def dot(index):
        share = (index + 1) / SPINNER_DOTS
        return placed(56, 56, circle(0, -43, 4 + 7 * share, mix(LILAC, GOLD, share), opacity=0.25 + 0.75 * share),
                      angle=360 * share)
    return map(dot, range(SPINNER_DOTS))


def hand():
    """A glove whose finger points right, its tip at 70 % of the height."""
    crease = "#B9AEDB"
    glove = (rect(26, 28, 56, 66, WHITE, 22), line("M60 36H117", WHITE, 21), line("M44 34Q54 16 68 15", WHITE, 19),
             *(line(f"M62 {y}H{end}", WHITE, 18) for y, end in ((56, 88), (72, 85), (87, 79))),
             *(line(f"M{start} {y}H{start + 21}", crease, 2.5) for y, start in ((47, 70), (64.5, 69), (80, 65))),
             line("M60 26H72", crease, 2.5), line("M38 50H50M38 62H52M38 74H50", crease, 2.5))
    cuff = shaded(lambda paint: rect(8, 30, 22, 62, paint, 8), lighter(TEAL), TEAL), circle(19, 78, 4, GOLD)
    return sticker(*glove, *cuff, width=3.5)


def button_light():
    """The sweep slides a window of half this width from beyond the right edge back to the left one."""
    beam = linear_gradient("beam", (0, WHITE, 0), (0.2, WHITE, 0.4), (0.8, WHITE, 0.4), (1, WHITE, 0))
    streaks = path("M130 4H158L134 60H106Z", "url(#beam)"), path("M166 4H174L150 60H142Z", "url(#beam)")
    return picture(256, 64, beam, blurred(2, *streaks))


def files():
    for name, colors in LOOKS.items():
        yield data_file(f"button/{name}", 64, 80, *button(*colors))
        yield data_file(f"button/round_{name}", 96, 96, *round_button(*colors))
    yield data_file("button/hero", 160, 128, *hero())
    yield data_file("button/close", 96, 96, *round_button(*LOOKS["coral"]), *cross())
    yield data_file("button/tab_on", 64, 80, *key(64, 80, 24, *LOOKS["plum"], depth=5),
                    rect(2, 2, 60, 76, "none", 22, stroke=GOLD, stroke_width=4))
    yield data_file("button/tab_off", 64, 80, *sunken_tab())
    yield data_file("button/switch_on", 144, 72, *switch(True))
    yield data_file("button/switch_off", 144, 72, *switch(False))
    yield data_file("button/check_box", 72, 72, *check_box())
    yield data_file("button/check_mark", 72, 72, sticker(line("M21 35L33 47L58 16", TEAL, 10), width=2.5))
    yield data_file("mark/chosen", 136, 136, chosen_ring())
    yield data_file("mark/arrow", 52, 72, arrow())
    yield data_file("mark/dot", 24, 24, golden(lambda paint: circle(12, 12, 9, paint)))
    yield data_file("mark/spinner", 112, 112, *spinner())
    yield data_file("mark/hand", 132, 112, hand())
    yield data_file("mark/hand_up", 112, 132, placed(0, 132, hand(), angle=-90))
    yield "images/button_light.png", button_light()
