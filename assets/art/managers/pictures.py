"""Each manager's figure, portrait and emoticons."""
from art.managers import faces
from art.managers.bear import BRUNO
from art.managers.cat import MOCHI
from art.managers.fox import RUSTY
from art.managers.owl import SAGE
from art.managers.rabbit import PIP
from art.managers.shapes import OUTLINE, both, form, inked, limb, line, oval, shaded, sparkle, sticker, within
from art.palette import CORAL, CREAM, GOLD, NIGHT, WHITE, lighter
from art.svg import ellipse, picture, placed

MANAGERS = (RUSTY, SAGE, MOCHI, BRUNO, PIP)  # in order of kind
FIGURE_SIZE = (300, 360)
ICON_SIZE = (128, 128)


def figure(manager):
    return picture(*FIGURE_SIZE, ellipse(150, 346, 84, 11, NIGHT, opacity=0.25),
                   sticker(placed(150, 228, manager.figure(), scale=0.96), rim=3))


def portrait(manager):
    window = oval(64, 64, 58, 58)
    bust = placed(64, 102, manager.body, placed(0, -68, manager.head(manager.at_ease)), scale=0.45)
    return picture(*ICON_SIZE, shaded(window, lighter(manager.backdrop, 0.35), manager.backdrop), within(window, bust),
                   line(oval(64, 64, 59, 59), OUTLINE, 9), line(oval(64, 64, 59, 59), CREAM, 5))


# The symbols are drawn in the coordinates of the head.

def wave(manager):
    return (placed(-98, 56, manager.hand, scale=1.6, angle=-20)
            + limb("M-126,14 Q-120,2 -108,0", GOLD, 4) + sparkle(108, -58, 20, GOLD, 4.5))


def mirth(_):
    note = inked("M4,14 V-26 Q20,-24 24,-8 Q16,-14 11,-13 V16 A12,10 0 1 1 4,7 Z", GOLD)
    sparkles = sparkle(-112, -42, 18, GOLD, 4.5) + sparkle(-108, 66, 13, GOLD, 4.5)
    return placed(104, -66, note, scale=1.15, angle=10) + sparkles


def exclamation(_):
    mark = form("M-13,-34 Q0,-44 13,-34 L6,10 H-6 Z", GOLD, depth=4) + form(oval(0, 27, 9, 9), GOLD, depth=4)
    return placed(110, -70, mark, angle=14, scale=1.1) + limb("M-108,-46 l-14,-12 M-114,-22 l-14,-3", GOLD, 4)


def tears(_):
    drop = form("M0,-22 C8,-8 15,0 15,8 A15,15 0 0 1 -15,8 C-15,0 -8,-8 0,-22 Z", faces.TEAR, line("M-7,6 v5", WHITE),
                depth=4)
    return placed(112, -52, drop, scale=1.15) + both(placed(112, 62, drop, angle=-40, scale=0.8))


def temper(_):
    vein = "".join(placed(0, 0, limb("M7,-22 Q7,-7 22,-7", CORAL, 7), angle=angle) for angle in range(0, 360, 90))
    steam = form("M14,12 Q-8,22 -12,8 Q-26,2 -16,-10 Q-12,-24 2,-16 Q20,-18 16,-2 Q18,6 26,12 Z", WHITE, depth=5)
    return placed(98, -68, vein, angle=14) + placed(-106, -56, steam, angle=20)


EMOTICONS = ((faces.HELLO, wave, 7), (faces.LAUGHING, mirth, -8), (faces.SURPRISED, exclamation, 0),
             (faces.CRYING, tears, -3), (faces.FUMING, temper, 3))


def emoticon(manager, expression, symbol, tilt):
    head = placed(0, 0, manager.head(expression), angle=tilt)
    return picture(*ICON_SIZE, sticker(placed(64, 78, head, symbol(manager), scale=0.45), rim=2))


def files():
    for number, manager in enumerate(MANAGERS, 1):
        yield f"images/manager_{number}.png", figure(manager)
        yield f"ui_reversi/data/manager/portrait_{number}.png", portrait(manager)
        for index, mood in enumerate(EMOTICONS, 1):
            yield f"ui_reversi/data/manager/emoticon_{number}_{index}.png", emoticon(manager, *mood)
