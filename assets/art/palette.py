"""The game's colours."""
NIGHT = "#1E1838"
DUSK = "#3A2B63"
PLUM = "#43327A"
CREAM = "#FFF7E8"
INK = "#33294D"
FELT = "#1F7A54"
TEAL = "#19B5A0"
GOLD = "#F5B82E"
CORAL = "#F0605D"
WHITE = "#FFFFFF"


def mix(color, other, share):
    """The colour that lies `share` (0 to 1) of the way from `color` to `other`."""
    channels = zip(bytes.fromhex(color[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex().upper()


def lighter(color, share=0.3):
    return mix(color, WHITE, share)


def darker(color, share=0.3):
    """Shadows lean towards the night sky rather than black, which keeps them warm."""
    return mix(color, NIGHT, share)
