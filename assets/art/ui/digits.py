"""The bitmap fonts. All digits of a font have one width, so a changing number does not jitter."""
import dataclasses

from art.palette import GOLD, NIGHT, PLUM, WHITE, lighter
from art.svg import linear_gradient, sheet
from art.ui.paint import AMBER, VIOLET, lettering

DIGITS = "0123456789"
SIGN_WIDTHS = {" ": 0.3, "+": 0.66, "-": 0.48, ",": 0.3, ".": 0.3, "/": 0.5, "%": 0.96, ":": 0.34, "x": 0.62}
DIGIT_WIDTH = 0.68
COLUMNS = 5


@dataclasses.dataclass
class Font:
    name: str
    size: int
    top: str
    bottom: str
    outline: str
    characters: str = DIGITS + "".join(SIGN_WIDTHS)

    def advance(self, character):
        return round(self.size * SIGN_WIDTHS.get(character, DIGIT_WIDTH))

    def cell(self):
        """Even sides, so that a glyph's middle falls between two pixels."""
        width = max(map(self.advance, self.characters)) + self.size * 0.24
        return 2 * round(width / 2), 2 * round(self.size * 0.6)

    def glyph(self, character):
        width, height = self.cell()
        baseline = height / 2 + self.size * 0.35
        stroke = {"stroke": self.outline, "stroke_width": self.size * 0.15}
        return (lettering(character, width / 2, baseline + self.size * 0.04, self.size, self.outline, **stroke)
                + lettering(character, width / 2, baseline, self.size, self.outline, **stroke)
                + lettering(character, width / 2, baseline, self.size, "url(#face)"))

    def page(self):
        face = linear_gradient("face", (0.35, self.top), (0.8, self.bottom), y2=self.cell()[1],
                               gradientUnits="userSpaceOnUse")
        return sheet(*self.cell(), COLUMNS, map(self.glyph, self.characters), face)

    def description(self):
        width, height = self.cell()
        lines = [f"common lineHeight={height}", f'page id=0 file="{self.name}.png"']
        for index, character in enumerate(self.characters):
            advance = self.advance(character)
            lines.append(f"char id={ord(character)} x={index % COLUMNS * width} y={index // COLUMNS * height} "
                         f"width={width} height={height} xoffset={(advance - width) // 2} yoffset=0 xadvance={advance}")
        return "\n".join(lines) + "\n"


FONTS = (
    Font("score_font", 56, "#2E2848", "#07050F", WHITE),
    Font("score_fontb", 56, WHITE, "#E4DCF2", NIGHT),
    Font("rank", 62, VIOLET, PLUM, WHITE),
    Font("level", 32, WHITE, WHITE, NIGHT),
    Font("points", 36, lighter(GOLD, 0.7), GOLD, NIGHT),
    Font("result", 72, lighter(GOLD, 0.7), GOLD, "#4A2408"),
    Font("countdown", 160, lighter(GOLD, 0.6), AMBER, "#5A1424", DIGITS + " "),
)


def files():
    for font in FONTS:
        yield f"ui_reversi/data/font/{font.name}.png", font.page()
        yield f"ui_reversi/data/font/{font.name}.fnt", font.description()
