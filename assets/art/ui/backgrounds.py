"""The night behind every screen, from parts small enough to cost no memory: a sky, a tile of discs, and lights."""
from art.palette import DUSK, NIGHT, WHITE
from art.svg import circle, linear_gradient, path, placed, radial_gradient, rect
from art.ui.paint import ABYSS, LILAC, data_file, shaded, sparkle

SKIES = {
    "lobby": (NIGHT, "#2E2354", DUSK),
    "match": (DUSK, NIGHT, DUSK),
    "loading": (NIGHT, DUSK, "#5B3A86", "#2A1F50"),
}
TILE = 120
RAYS = 12


def discs():
    quarter = TILE / 4
    return (circle(quarter, quarter, 17, LILAC, opacity=0.05),
            circle(3 * quarter, 3 * quarter, 17, ABYSS, opacity=0.16),
            circle(3 * quarter, 3 * quarter, 16, "none", stroke=LILAC, stroke_width=2, opacity=0.05),
            sparkle(3 * quarter, quarter, 5, LILAC, opacity=0.09), circle(quarter, 3 * quarter, 2, LILAC, opacity=0.08))


def glow(radius):
    stops = (0, WHITE, 1), (0.3, WHITE, 0.62), (0.6, WHITE, 0.2), (0.82, WHITE, 0.04), (1, WHITE, 0)
    return radial_gradient("glow", *stops) + circle(radius, radius, radius, "url(#glow)")


def rays():
    fade = radial_gradient("fade", (0, WHITE, 0.9), (1, WHITE, 0), cx=0, cy=0, r=128, gradientUnits="userSpaceOnUse")
    ray = path("M0 0L-17-128H17Z", "url(#fade)")
    return fade, *(placed(128, 128, ray, angle=360 * index / RAYS) for index in range(RAYS))


def beam():
    """A searchlight that rises from the middle of the lower edge."""
    fade = linear_gradient("fade", (0, WHITE, 0), (1, WHITE, 0.3))
    return fade, *(path(f"M32 256L{32 - spread} 0H{32 + spread}Z", "url(#fade)") for spread in (31, 25, 19))


def files():
    for name, colors in SKIES.items():
        yield data_file(f"back/{name}", 4, 128, shaded(lambda paint: rect(0, 0, 4, 128, paint), *colors))
    yield data_file("back/discs", TILE, TILE, *discs())
    yield data_file("back/fade", 4, 64, linear_gradient("fade", (0, WHITE, 1), (1, WHITE, 0)),
                    rect(0, 0, 4, 64, "url(#fade)"))
    yield data_file("light/glow", 128, 128, glow(64))
    yield data_file("light/rays", 256, 256, *rays())
    yield data_file("light/beam", 64, 256, *beam())
    yield data_file("light/sparkle", 64, 64, placed(12, 12, glow(20)), sparkle(32, 32, 31))
