"""The word that sweeps in when a match ends. Frame 0 is a letter at rest; the others make it hop."""
import math

from art.items.currency import COIN
from art.items.glyphs import CENTRE_LINES, glyph
from art.items.paint import glint, icon_sheet, stroke
from art.items.shapes import turns
from art.palette import CREAM
from art.svg import group

WORD = "FINAL"
FRAMES = 16


def hop(letter):
    drawing = stroke(CENTRE_LINES[letter], CREAM, 31) + glyph(letter, COIN, 18, 3.5)
    for angle in map(math.radians, turns(FRAMES)):
        height, stretch = math.sin(angle / 2) ** 2, 0.07 * math.sin(2 * angle)
        pose = f"translate(0 {44 - 4 * height:.2f}) scale({0.94 + stretch:.3f} {0.92 - stretch / 2:.3f}) translate(0 -45)"
        yield group(drawing, transform=pose) + glint(20, -28, 17 * height)


def files():
    for number, letter in enumerate(WORD, 1):
        yield f"images/stop{number}.png", icon_sheet(64, 4, hop(letter))
