"""The few figures and letters that items carry, as centre lines 60 units high, so that no font is needed."""
from art.items.paint import tube

CENTRE_LINES = {
    "1": "M-12-19L3-30V30",
    "2": "M-17-16C-14-36 19-35 18-13C17 1-8 12-17 30H19",
    "3": "M-16-21C-8-36 17-32 16-15C15-6 7-2-2-2C24-3 24 30 0 30C-8 30-14 27-18 21",
    "?": "M-16-16C-14-36 18-35 17-15C16-3 0-3 0 9M0 30v.1",
    "F": "M20-30H-16V30M-16 1H13",
    "I": "M0-30V30M-14-30H14M-14 30H14",
    "N": "M-21 30V-30L21 30V-30",
    "A": "M-24 30L0-30L24 30M-15 14H15",
    "L": "M-16-30V30H20",
}


def glyph(character, color, width=16, line=4, edge=None):
    return tube(CENTRE_LINES[character], color, width, line, edge)
