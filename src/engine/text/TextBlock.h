#pragma once

#include "engine/render/Canvas.h"
#include "engine/text/Font.h"

#include <optional>
#include <string_view>
#include <vector>

enum class HAlign : int { Left, Center, Right };
enum class VAlign : int { Top, Center, Bottom };

struct TextStyle {
    float fontSize = 28;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Center;
    /// Without it, the text is one line and a line break shows as a space.
    bool wrap = true;
    /// In points.
    float outlineWidth = 0;
};

/// A text broken into lines and placed in a box whose lower-left corner is the origin.
class TextBlock {
public:
    /// With an `area`, the text wraps inside it and shrinks to fit; without one, the box takes the size of the text.
    void layOut(std::string_view text, const TextStyle& style, std::optional<Size> area = std::nullopt);

    Size size() const { return m_size; }
    /// False when even the smallest size was too large, and the text ends in an ellipsis.
    bool fits() const { return m_fits; }
    float fontSize() const { return m_fontSize; }
    size_t lineCount() const { return m_lineCount; }
    /// Where the next character would stand: its left edge, at the middle of the line.
    Vec2 end() const { return m_end; }

    void draw(Canvas& canvas, const Brush& brush);
    void drawOutline(Canvas& canvas, const Brush& brush);

    static float measure(std::string_view text, float fontSize);

private:
    struct Letter {
        char32_t character;
        Vec2 pen;
        Font::Glyph body;
        Font::Glyph outline;
    };

    void rasterise(float pixelsPerPoint);
    void drawGlyphs(Canvas& canvas, Brush brush, Font::Glyph Letter::*which);

    std::vector<Letter> m_letters;
    Size m_size;
    Vec2 m_end;
    float m_fontSize = 0;
    float m_outlineWidth = 0;
    size_t m_lineCount = 0;
    bool m_fits = true;

    /// What the letters' glyphs were made for.
    float m_pixelsPerPoint = 0;
    int m_generation = 0;
};
