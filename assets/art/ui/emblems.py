"""Full-colour pictures for menu buttons and for the heads of pop-ups, and the flags of the three languages."""
from art.palette import CORAL, CREAM, FELT, GOLD, INK, TEAL, WHITE, darker, lighter
from art.svg import circle, element, ellipse, group, path, placed, rect
from art.ui import icons
from art.ui.paint import (AMBER, BERRY, LILAC, SAND, SKY, data_file, golden, line, shaded, solid, sparkle, star_outline,
                          sticker, stone)

SIDE = 96
FLAG = (96, 64)
STEEL = "#A99ED0"


def tinted(draw, color):
    return shaded(draw, lighter(color, 0.35), color)


def mail():
    return (tinted(lambda paint: rect(10, 22, 76, 54, paint, 9), "#F6E4BE"),
            line("M14 72L40 47M82 72L56 47", "#D5BC8C", 2.5),
            solid("M15 28H81L48 57Z", "#D5BC8C", 5), solid("M16 25H80L48 52Z", WHITE, 6),
            circle(48, 53, 11, BERRY), placed(40.2, 45.4, path(icons.HEART, CREAM), scale=0.65))


def trophy():
    return (line("M28 22H13Q12 46 34 48M68 22H83Q84 46 62 48", AMBER, 6), rect(42, 54, 12, 18, AMBER),
            golden(lambda paint: solid("M26 13H70V34Q70 58 48 58Q26 58 26 34Z", paint, 4)),
            rect(34, 66, 28, 8, GOLD, 3), tinted(lambda paint: rect(27, 72, 42, 13, paint, 4), "#9A5230"),
            solid(star_outline(48, 33, 11, 5), CREAM), line("M31 19V34Q31 41 34 45", WHITE, 3, opacity=0.7))


def replay():
    stripes = (path(f"M{x} 0H{x + 9}L{x + 3} 14H{x - 6}Z", WHITE) for x in (12, 34, 56))
    return (tinted(lambda paint: rect(13, 38, 70, 46, paint, 8), TEAL),
            placed(11, 24, rect(0, 0, 71, 14, CORAL, 4), *stripes, angle=-11),
            solid("M41 50L60 61L41 72Z", WHITE, 5), circle(18, 39, 5, GOLD))


def ladder():
    steps = (("M10 58H36V84H10Z", SKY), ("M60 66H86V84H60Z", CORAL))
    return (*(tinted(lambda paint: solid(outline, paint, 4), color) for outline, color in steps),
            tinted(lambda paint: rect(33, 44, 30, 42, paint, 4), "#E9E0FA"), solid(star_outline(48, 63, 9, 4), AMBER),
            golden(lambda paint: solid("M30 16L40 24L48 11L56 24L66 16L62 37H34Z", paint, 4)), circle(48, 29, 3.2, BERRY))


def gift():
    return (tinted(lambda paint: rect(18, 44, 60, 41, paint, 6), "#E5484F"), rect(18, 46, 60, 8, BERRY),
            tinted(lambda paint: rect(12, 32, 72, 17, paint, 5), CORAL), golden(lambda paint: rect(41, 32, 14, 53, paint)),
            line("M48 30C24 32 24 11 35 13Q44 15 48 30Q52 15 61 13C72 11 72 32 48 30", GOLD, 7),
            circle(48, 29, 6, lighter(GOLD)))


def globe():
    lands = ("M22 26Q32 16 44 17Q50 24 42 29Q44 38 34 40Q28 42 33 47Q46 47 46 57Q42 66 36 74Q30 68 30 57Q18 48 16 40Z",
             "M62 18Q78 25 82 43Q76 44 77 54Q74 68 66 68Q62 60 63 52Q52 50 55 40Q64 37 59 30Q55 23 62 18Z")
    return (tinted(lambda paint: circle(48, 47, 37, paint), "#3A92E0"), *(solid(land, "#7FDC7A") for land in lands),
            line("M19 36A32 32 0 0 1 36 18", WHITE, 3.5, opacity=0.7))


def bust(x, y, scale, shirt, hair):
    return placed(x, y, tinted(lambda paint: solid("M-22 40Q-22 16 0 16Q22 16 22 40Z", paint, 4), shirt),
                  circle(0, 0, 17, "#FFDDB8"), path("M-17 0A17 17 0 0 1 17 0Q6-2 2-9Q-5-1-17 0Z", hair),
                  circle(-6, 4, 2, INK), circle(6, 4, 2, INK), line("M-4 10Q0 13 4 10", INK, 1.8), scale=scale)


def friends():
    return bust(65, 36, 0.92, CORAL, AMBER), bust(34, 40, 1.05, TEAL, "#7A452C")


def watch():
    return (line("M35 11L48 24L61 11", STEEL, 4), tinted(lambda paint: rect(10, 24, 76, 58, paint, 13), CORAL),
            rect(17, 31, 62, 43, darker(FELT, 0.3), 9), rect(19, 33, 58, 39, lighter(FELT, 0.12), 7),
            stone(36, 51, 11, True), stone(60, 51, 11, False))


def sword():
    return (solid("M48 3L55 13V62H41V13Z", WHITE), path("M48 3L56 13V62H48Z", LILAC), rect(44, 66, 8, 19, "#9A5230"),
            golden(lambda paint: rect(33, 61, 30, 8, paint, 4)), circle(48, 87, 6, GOLD))


def swords():
    return (sticker(group(*sword(), transform=f"rotate({angle} 48 48)"), width=2) for angle in (-43, 43))


def from_icon(name, color):
    """Its holes show the outline's colour or the surface behind."""
    return [placed(10, 9, tinted(lambda paint: icons.stencil(icons.GLYPHS[name], paint), color), scale=76 / icons.GRID)]


def sign():
    return (golden(lambda paint: solid("M48 16L82 77H14Z", paint, 12)), line("M48 35V56", INK, 8), circle(48, 70, 4.8, INK))


EMBLEMS = {
    "mail": mail(), "trophy": (*trophy(), sparkle(72, 14, 8)), "replay": replay(), "ladder": ladder(), "gift": gift(),
    "globe": globe(), "friends": friends(), "watch": watch(), "swords": tuple(swords()), "warning": sign(),
    "settings": from_icon("settings", LILAC), "wrench": from_icon("wrench", LILAC), "lock": from_icon("lock", GOLD),
    "coupon": from_icon("coupon", GOLD), "no_network": from_icon("no_network", CORAL), "news": from_icon("news", GOLD),
    "search": from_icon("search", SKY), "smile": from_icon("smile", GOLD), "palette": from_icon("palette", SAND),
    "robot": from_icon("robot", SKY), "check": from_icon("check", TEAL), "clock": from_icon("clock", GOLD),
}


def union_flag():
    cross, saltire, red = "M48 0V64M0 32H96", "M0 0L96 64M96 0L0 64", "#C8102E"
    return (rect(0, 0, *FLAG, "#1F3A8A"), line(saltire, WHITE, 12), line(saltire, red, 4), line(cross, WHITE, 20),
            line(cross, red, 12))


def trigram(angle, whole_bars):
    bars = (f"M{22 + 4 * index} -8" + ("v16" if is_whole else "v7m0 2v7") for index, is_whole in enumerate(whole_bars))
    return placed(48, 32, line("".join(bars), "#111111", 2.7, stroke_linecap="butt"), angle=angle)


def korean_flag():
    tilt = 33.7
    swirl = circle(0, 0, 15, "#0047A0"), path("M-15 0A15 15 0 0 1 15 0A7.5 7.5 0 0 0 0 0A7.5 7.5 0 0 1-15 0Z", "#CD2E3A")
    return (rect(0, 0, *FLAG, WHITE), placed(48, 32, *swirl, angle=tilt), trigram(180 + tilt, (1, 1, 1)),
            trigram(tilt, (0, 0, 0)), trigram(-tilt, (0, 1, 0)), trigram(180 - tilt, (1, 0, 1)))


def japanese_flag():
    return rect(0, 0, *FLAG, WHITE), ellipse(48, 32, 19, 19, "#BC002D")


def files():
    for name, drawing in EMBLEMS.items():
        yield data_file(f"emblem/{name}", SIDE, SIDE, sticker(*drawing))
    corners = element("clipPath", rect(1, 1, 94, 62, WHITE, 10), id="corners")
    for name, flag in (("english", union_flag), ("korean", korean_flag), ("japanese", japanese_flag)):
        yield data_file(f"flag/{name}", *FLAG, corners, group(*flag(), clip_path="url(#corners)"),
                        rect(1, 1, 94, 62, "none", 10, stroke=INK, stroke_width=2))
