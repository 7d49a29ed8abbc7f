"""The game's name in its three languages, the board that stands under it, and the studio's mark."""
from art.palette import CREAM, FELT, GOLD, INK, NIGHT, TEAL, WHITE, darker, lighter
from art.svg import circle, element, ellipse, group, linear_gradient, path, picture, placed, rect
from art.ui.paint import ABYSS, blurred, data_file, lettering, line, shaded, solid, sparkle, stone

LOGO = (660, 340)
TITLES = {  # name, its size, its typeface, how much its strokes are fattened, the line under it
    "english": ("Tamberly", 116, "M PLUS 2", 1, "ONLINE REVERSI"),
    "korean": ("탬벌리", 140, "NanumSquareRound", 5, "온라인 리버시"),
    "japanese": ("タンバリー", 116, "M PLUS 2", 0, "オンライン リバーシ"),
}
POSITION = ("......", "..ox..", ".xxo..", "..oxo.", ".o.x..", "......")
STUDIO_GREEN = "#1C5A48"


def wordmark(name, size, family, fattening):
    baseline = 178 + size * 0.36

    def layer(paint, spread, drop=0):
        return lettering(name, LOGO[0] / 2, baseline + drop, size, paint, family, stroke=paint,
                         stroke_width=fattening + spread, letter_spacing=2)

    face = linear_gradient("face", (0, "#FFF6CF"), (0.45, lighter(GOLD, 0.2)), (1, "#F0961A"), y1=baseline - size * 0.75,
                           y2=baseline, gradientUnits="userSpaceOnUse")
    return (face, blurred(6, layer(ABYSS, 34, 18), opacity=0.6), layer("#8A73DC", 36, 10), layer("#B7A5F5", 36),
            layer(NIGHT, 28, 10), layer(NIGHT, 28), *(layer("#A8520C", 3, drop) for drop in (9, 6, 3)),
            layer(WHITE, 1, -2), layer("url(#face)", 0))


def subtitle(text, family, fattening):
    ink = darker(TEAL, 0.9)
    return (rect(160, 272, 340, 56, NIGHT, 28), rect(164, 276, 332, 48, darker(TEAL, 0.35), 24),
            shaded(lambda paint: rect(164, 276, 332, 43, paint, 22), lighter(TEAL, 0.45), lighter(TEAL, 0.05)),
            lettering(text, 330, 307, 27, ink, family, letter_spacing=2, stroke=ink, stroke_width=fattening / 8))


def logo(name, size, family, fattening, second_line):
    crest = (circle(288, 78, 60, "#B7A5F5"), circle(372, 78, 60, "#B7A5F5"), circle(288, 78, 56, NIGHT),
             circle(372, 78, 56, NIGHT), stone(288, 75, 48, True), circle(372, 78, 55, NIGHT), stone(372, 75, 48, False))
    return (*crest, *wordmark(name, size, family, fattening), *subtitle(second_line, family, fattening),
            sparkle(196, 78, 16, lighter(GOLD)), sparkle(462, 60, 20, lighter(GOLD)), sparkle(494, 94, 9))


def on_board(column, row):
    """Where a point of the six-by-six board lies in the picture, and how large things look there."""
    nearness = 1 / (1.42 - 0.07 * row)
    return 320 + (column - 3) * 92 * nearness, 800 * nearness - 450, nearness


def board_outline(low, high, drop=0):
    corners = (on_board(*corner) for corner in ((low, low), (high, low), (high, high), (low, high)))
    return "M" + "L".join(f"{x:.1f} {y + drop:.1f}" for x, y, _ in corners) + "Z"


def board_lines():
    for index in range(1, len(POSITION)):
        for start, end in (((index, 0), (index, 6)), ((0, index), (6, index))):
            ends = (f"{x:.1f} {y:.1f}" for x, y, _ in (on_board(*start), on_board(*end)))
            yield line("M" + "L".join(ends), darker(FELT, 0.4), 2)


def board_stones():
    for row, cells in enumerate(POSITION):
        for column, cell in enumerate(cells):
            x, y, nearness = on_board(column + 0.5, row + 0.5)
            if cell != ".":
                yield ellipse(x + 2, y + 5, 38 * nearness, 19 * nearness, ABYSS, opacity=0.35)
                yield stone(x, y - 7, 36 * nearness, cell == "x", squash=0.5)


def title_board():
    return (*(solid(board_outline(-0.16, 6.16, drop), "#5E2F18", 22) for drop in (24, 12)),
            shaded(lambda paint: solid(board_outline(-0.16, 6.16), paint, 22), "#A8622F", "#DB9A52"),
            solid(board_outline(0, 6), darker(FELT, 0.5), 10),
            shaded(lambda paint: solid(board_outline(0, 6), paint, 4), FELT, "#2FA572"), *board_lines(), *board_stones(),
            stone(128, 84, 42, False, 0.72, -28), stone(520, 58, 46, True, 0.66, 24),
            sparkle(190, 40, 14, lighter(GOLD)), sparkle(452, 86, 11), sparkle(584, 128, 13, lighter(GOLD)))


def hart():
    """A stag's head, facing the viewer, about the origin."""
    antler = line("M11-14Q40-28 42-68M25-23Q18-38 22-56M36-38Q52-40 60-54M40-52L32-70", GOLD, 6)
    half = antler + path("M14-6Q34-20 50-10Q38 8 16 6Z", CREAM) + path("M-1-16Q20-16 22 4Q20 26 12 42Q9 58-1 58Z", CREAM)
    half += ellipse(11, 12, 3, 4.2, STUDIO_GREEN)
    return half, group(half, transform="scale(-1 1)"), solid("M-5 43H5L0 49Z", STUDIO_GREEN, 4)


def studio_mark():
    disc = element("clipPath", circle(200, 110, 104, WHITE), id="disc")
    glen = path("M90 130Q150 140 210 220H90Z", "#2E8066"), path("M310 130Q250 140 190 220H310Z", "#3E9A7B")
    return picture(400, 340, disc, group(circle(200, 110, 104, STUDIO_GREEN), *glen, clip_path="url(#disc)"),
                   placed(200, 120, *hart(), scale=1.12),
                   lettering("glenhart", 200, 288, 68, STUDIO_GREEN, weight=700),
                   lettering("GAMES", 206, 330, 22, INK, weight=700, letter_spacing=12))


def files():
    for language, title in TITLES.items():
        yield data_file(f"logo/{language}", *LOGO, *logo(*title))
    yield data_file("logo/board", 640, 420, *title_board())
    yield data_file("logo/stone_dark", 96, 96, stone(48, 44, 44, True))
    yield data_file("logo/stone_light", 96, 96, stone(48, 44, 44, False))
    yield "images/glenhart_CI_In.png", studio_mark()
