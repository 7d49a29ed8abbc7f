"""Light and particles. What is white here is tinted where it is shown."""
import json

from art.items import shapes
from art.items.currency import COIN, coin
from art.items.paint import ICE, LEMON, around, fade, glint, halo, icon, stroke
from art.items.shapes import disc, polar, turns
from art.palette import CORAL, GOLD, TEAL, WHITE, lighter
from art.svg import circle, path, placed, radial_gradient

EFFECT = "ui_reversi/data/effect/{}.png"


def glow(radius=50, color=WHITE):
    return circle(0, 0, radius, halo(color))


def glowing(outline, color, width, spread=7):
    """A white line in a haze of `color`."""
    haze = (stroke(outline, color, width + spread * step / 3, stroke_opacity=0.13) for step in range(1, 7))
    return "".join(haze) + stroke(outline, WHITE, width)


def rays():
    beam = radial_gradient("beam", (0, WHITE), (0.45, WHITE, 0.55), (1, WHITE, 0), cx=0, cy=0, r=50,
                           gradientUnits="userSpaceOnUse")
    broad, narrow = (path(f"M0 0L{-spread}-50H{spread}Z", "url(#beam)") for spread in (7, 2.2))
    return beam + around(turns(10), broad) + around(turns(10, 18), narrow) + glow(26)


def sparkle():
    return glow(30) + path(shapes.twinkle(48), WHITE) + placed(0, 0, path(shapes.twinkle(24), WHITE), angle=45)


def burst():
    long_streak = path("M0-14L3-41Q0-52-3-41Z", WHITE)
    short_streak = path("M0-16L2-31Q0-38-2-31Z", WHITE) + circle(0, -42, 1.6, WHITE)
    return glow(28) + around(turns(10), long_streak) + around(turns(10, 18), short_streak)


def arc(radius, start, end):
    return "M{:.2f} {:.2f}A{r} {r} 0 0 1 {:.2f} {:.2f}".format(*polar(radius, start), *polar(radius, end), r=radius)


def target():
    brackets = glowing("".join(arc(35, angle + 17, angle + 73) for angle in turns(4)), WHITE, 4.5, 3)
    return brackets + around(turns(4), path(shapes.polygon((-8, -47), (8, -47), (0, -25), rounding=3), WHITE))


def cell_orbit():
    """Two comets that chase each other around a stone when the picture is spun."""
    tail = "".join(stroke(arc(40, -length, 0), lighter(ICE), 5.5 - length / 36, stroke_opacity=0.3)
                   for length in range(20, 160, 20))
    return stroke(disc(40), ICE, 5, stroke_opacity=0.25) + around(turns(2), tail, glint(0, -39, 11))


def cell_wreath():
    return glowing(disc(39), GOLD, 2.5, 7) + around(turns(6), glint(0, -39, 11, lighter(LEMON, 0.7)))


def shooting_star():
    return glow() + path(shapes.star(5, 36, 18, 5), WHITE)


def confetti():
    return path("M-22-44Q2-34 26-44Q12 0 22 44Q-2 34-26 44Q-12 0-22-44Z", fade(WHITE, "#D0D0D0"))


def clock_ring():
    return stroke(disc(44), fade(LEMON, COIN), 9) + stroke(disc(45.5), WHITE, 2, stroke_opacity=0.55)


def particles(color, end_color, **settings):
    defaults = {"duration": -1, "additive": False, "angle": [0, 180], "spin": [0, 180], "gravity": [0, 0]}
    return json.dumps({**defaults, **settings, "startColor": color, "endColor": end_color})


def confetti_fall(color, speed):
    """Falls from above the top edge and lives long enough to leave by the bottom one."""
    return particles(color + "FF", color + "FF", capacity=60, rate=6, life=[8.5, 1], angle=[180, 18], speed=[speed, 35],
                     spin=[0, 260], startSize=[24, 8], endSize=[20, 8], spread=[380, 30], gravity=[0, -14])


def particle_files():
    yield "eff_stars", particles("#FFD764FF", "#FFFFFF00", capacity=60, rate=60, additive=True, life=[0.6, 0.2],
                                 speed=[70, 40], startSize=[30, 10], endSize=[6, 2], spread=[10, 10], gravity=[0, -120])
    yield "eff_mi", particles("#FFFFFFFF", "#FFE9A000", capacity=8, rate=4, life=[1.3, 0.3],
                              angle=[0, 20], speed=[70, 25], spin=[0, 60], startSize=[44, 12], endSize=[12, 4],
                              spread=[56, 24])
    yield "eff_money", particles("#FFFFFFFF", "#FFFFFF00", capacity=16, rate=64, duration=0.25, life=[1.0, 0.2],
                                 angle=[0, 45], speed=[380, 90], startSize=[38, 8], endSize=[30, 4], spread=[12, 6],
                                 gravity=[0, -900])
    for index, (color, speed) in enumerate(((COIN, 130), (CORAL, 150), (lighter(TEAL, 0.2), 170))):
        yield f"party{index}", confetti_fall(color, speed)


def files():
    lights = (("glow", 128, glow()), ("rays", 256, rays()), ("sparkle", 64, sparkle()), ("burst", 192, burst()),
              ("ring", 192, glowing(disc(42), WHITE, 2.5, 6)), ("target", 128, target()), ("star", 64, shooting_star()))
    for name, size, drawing in lights:
        yield EFFECT.format(name), icon(size, drawing, shadow=False)
    sprites = (("0_effect", 64, shooting_star()), ("stars", 32, shooting_star()), ("diamond", 32, sparkle()),
               ("money", 48, coin()), ("party", 32, confetti()), ("clock_a01", 112, clock_ring()))
    for name, size, drawing in sprites:
        yield f"images/{name}.png", icon(size, drawing, shadow=False)
    for name, text in particle_files():
        yield f"images/{name}.plist", text
