#pragma once

#include "engine/render/Atlas.h"

/// The game's one typeface, with a fallback for what it lacks. Rendering thread only.
namespace Font {

/// A rasterised character; one that leaves no ink has no page.
struct Glyph {
    Texture texture;
    /// From the pen on the baseline to the lower-left corner, in pixels, y up.
    Vec2 offset;
};

bool hasGlyph(char32_t character);
/// As a share of the font size. A character that neither font has is recorded as a problem.
float advance(char32_t character);

/// `spread` fattens the shape by so many pixels on every side, for outlines.
Glyph glyph(char32_t character, int pixelSize, int spread);
/// Changes whenever the glyphs handed out so far have become invalid.
int generation();

/// Closes the fonts and forgets the glyphs.
void clear();

} // namespace Font
