/*
 * Measures characters and turns them into textures, choosing for each between a main and a
 * fallback font. Advances are fractions of the font size and depend on the character alone, while
 * glyphs are cached by character, pixel size and spread and live in the shared atlas. Emptying the
 * atlas also empties the glyph cache and raises the generation, which tells holders of older
 * glyphs to fetch them again. The fonts open on first use.
 */
#include "engine/text/Font.h"

#include "engine/core/Files.h"
#include "engine/core/Problems.h"
#include "engine/core/Utf8.h"
#include "engine/render/Sdl.h"

#include <SDL_ttf.h>

#include <unordered_map>
#include <utility>

namespace {

constexpr const char* kMainFont = "fonts/NanumGodicBold.ttf";
constexpr const char* kFallbackFont = "fonts/Fallback.otf";

/// Text is measured at one large size, so that it wraps the same in a window of any size.
constexpr int kMeasuringSize = 512;
/// Stands in for the replacement character, which neither font has.
constexpr char32_t kHollowSquare = U'\u25A1';

/// How much of each pixel a shape covers.
struct Shape {
    Bitmap coverage;
    // From the pen on the baseline to the bitmap's bottom-left corner, y up.
    Vec2 offset;
};

Color ink(uint8_t coverage)
{
    // White already multiplied by its coverage, so all four channels are equal.
    return {coverage, coverage, coverage, coverage};
}

uint8_t coverageAt(const SDL_Surface& surface, int x, int y)
{
    // Blended glyphs have 32 bits a pixel with alpha in the top byte; the pitch is in bytes, hence
    // the division by 4.
    return static_cast<uint8_t>(static_cast<const uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24);
}

SDL_Rect inkedArea(const SDL_Surface& surface)
{
    // The union with an empty rectangle is the other one, so the first inked pixel starts the
    // area. Without ink the width stays 0.
    SDL_Rect area = {};
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (const SDL_Rect pixel = {x, y, 1, 1}; coverageAt(surface, x, y) != 0)
                SDL_UnionRect(&area, &pixel, &area);
    return area;
}

/// Stamps a soft-edged disc of radius `spread` at (x, y).
void stamp(Bitmap& target, int x, int y, uint8_t coverage, int spread)
{
    // The caller's bitmap must have room for `spread` pixels on every side of (x, y).
    for (int dy = -spread; dy <= spread; ++dy)
        for (int dx = -spread; dx <= spread; ++dx) {
            // Coverage is full up to the distance `spread` and then fades: with a spread of 2, the
            // pixel at (2, 0) gets all of it and the one at (2, 1) about 0.76.
            const float reach = static_cast<float>(spread + 1) - std::sqrt(static_cast<float>(dx * dx + dy * dy));
            Color& pixel = target.at(x + dx, y + dy);
            // Taking the maximum keeps overlapping discs from adding up.
            pixel = ink(std::max(pixel.a, mix(uint8_t{0}, coverage, std::min(reach, 1.f))));
        }
}

// One font opened twice: the measuring handle stays at kMeasuringSize, while the drawing handle
// changes size with each request. The other methods need an open font, so has() must have said yes
// first.
class Face {
public:
    // The second handle is not tried when the first fails, so a missing file is reported once.
    explicit Face(const char* name) : m_measuring(open(name)), m_drawing(m_measuring ? open(name) : nullptr)
    {
        // A file that has lost its outlines still opens, and draws blanks.
        if (m_drawing && !rasterise('M', kMeasuringSize, 0))
            Problems::report("%s: the letters have no shapes", name);
    }

    bool has(char32_t character) const { return m_drawing && TTF_GlyphIsProvided32(m_measuring.get(), character); }

    float advance(char32_t character) const
    {
        int pixels = 0;
        TTF_GlyphMetrics32(m_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // An advance of 256 pixels at size 512 becomes 0.5, to be multiplied by the size in use.
        return static_cast<float>(pixels) / kMeasuringSize;
    }

    // Gives nothing for a character without ink, such as a space.
    std::optional<Shape> rasterise(char32_t character, int pixelSize, int spread)
    {
        // Setting a size discards the glyphs that the library has cached, so it is done only on a
        // change.
        if (std::exchange(m_drawingSize, pixelSize) != pixelSize)
            TTF_SetFontSize(m_drawing.get(), pixelSize);
        const SdlOwned<SDL_Surface> line(TTF_RenderGlyph32_Blended(m_drawing.get(), character, {255, 255, 255, 255}));
        const SDL_Rect area = line ? inkedArea(*line) : SDL_Rect{};
        if (area.w == 0)
            return std::nullopt;

        const int margin = spread + 1; // The edge stays clear, so that it filters smoothly.
        // Ink of 10 by 12 with a spread of 2 has a margin of 3 and gives a bitmap of 16 by 18.
        Bitmap coverage(area.w + 2 * margin, area.h + 2 * margin);
        for (int y = 0; y < area.h; ++y)
            for (int x = 0; x < area.w; ++x)
                stamp(coverage, x + margin, y + margin, coverageAt(*line, area.x + x, area.y + y), spread);

        // With the pen at y 40 and ink in rows 10 to 39, a margin of 1 gives an offset of -1: the
        // ink stands on the baseline and the margin hangs below.
        const PixelPoint pen = penInRenderedLine(character);
        return Shape{
            std::move(coverage),
            {static_cast<float>(area.x - margin - pen.x), static_cast<float>(pen.y - area.y - area.h - margin)}};
    }

private:
    static TTF_Font* open(const char* name)
    {
        TTF_Font* font = TTF_OpenFont(Files::fullPath(name).c_str(), kMeasuringSize);
        if (font)
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        else
            Problems::report("%s: %s", name, TTF_GetError());
        return font;
    }

    /// A rendered line grows to the left and upwards to hold a glyph that overhangs.
    PixelPoint penInRenderedLine(char32_t character) const
    {
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(m_drawing.get(), character, &left, nullptr, nullptr, &top, nullptr);
        // A glyph that starts 3 pixels left of the pen moves the pen to x 3, and one taller than
        // the ascent moves the baseline down.
        return {std::max(0, -left), std::max(top, TTF_FontAscent(m_drawing.get()))};
    }

    struct Closer {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    std::unique_ptr<TTF_Font, Closer> m_measuring;
    std::unique_ptr<TTF_Font, Closer> m_drawing;
    int m_drawingSize = kMeasuringSize;
};

/// The main font has kana but no kanji, and one Japanese sentence should not mix two designs.
bool isJapanese(char32_t character)
{
    return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x4E00 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

struct Typeface {
    // Declared before the faces, so the library starts before they open and quits after they have
    // closed.
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;

    Face main{kMainFont};
    Face fallback{kFallbackFont};
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, Font::Glyph> glyphs;

    Face* faceOf(char32_t character)
    {
        // The fallback wins for Japanese even where the main font has the character. Null means
        // that neither has it.
        if (fallback.has(character) && (isJapanese(character) || !main.has(character)))
            return &fallback;
        return main.has(character) ? &main : nullptr;
    }

    /// The character that is drawn in place of `character`.
    char32_t drawn(char32_t character) { return faceOf(character) ? character : kHollowSquare; }
};

std::unique_ptr<Typeface> g_typeface;
int g_generation = 1;

Typeface& typeface()
{
    if (!g_typeface)
        g_typeface = std::make_unique<Typeface>();
    return *g_typeface;
}

/// When the strip is full, it starts again with the glyphs that are still being drawn.
Texture addToAtlas(const Bitmap& coverage)
{
    if (const std::optional<Texture> texture = Atlas::shared().addGlyph(coverage))
        return *texture;
    Atlas::shared().clearGlyphs();
    // The cached glyphs point into the strip that was just cleared, so they must go with it.
    typeface().glyphs.clear();
    ++g_generation;
    // A glyph that does not fit even an empty strip gets an empty texture.
    return Atlas::shared().addGlyph(coverage).value_or(Texture{});
}

} // namespace

bool Font::hasGlyph(char32_t character)
{
    return typeface().faceOf(character) != nullptr;
}

float Font::advance(char32_t character)
{
    // The entry stays, so a missing character is reported once and not at every measurement.
    const auto [entry, added] = typeface().advances.try_emplace(character);
    if (added) {
        const char32_t drawn = typeface().drawn(character);
        // Null when even the hollow square is missing; the advance is then 0.
        const Face* face = typeface().faceOf(drawn);
        if (face && drawn != character && character != Utf8::kReplacement)
            Problems::report("no glyph for U+%04X", static_cast<unsigned>(character));
        entry->second = face ? face->advance(drawn) : 0;
    }
    return entry->second;
}

Font::Glyph Font::glyph(char32_t character, int pixelSize, int spread)
{
    // Size and spread must each fit in 16 bits or keys would collide. For 'A' at size 32 with
    // spread 2 the key is 0x4100200002.
    const uint64_t key =
        uint64_t{character} << 32 | static_cast<uint64_t>(pixelSize) << 16 | static_cast<uint64_t>(spread);
    if (const auto known = typeface().glyphs.find(key); known != typeface().glyphs.end())
        return known->second;

    const char32_t drawn = typeface().drawn(character);
    Face* face = typeface().faceOf(drawn);
    const std::optional<Shape> shape = face ? face->rasterise(drawn, pixelSize, spread) : std::nullopt;
    const Glyph glyph = shape ? Glyph{addToAtlas(shape->coverage), shape->offset} : Glyph{};
    // Stored only now, because addToAtlas() may have emptied the map. Blank characters are stored
    // too, which saves drawing them again.
    return typeface().glyphs[key] = glyph;
}

int Font::generation()
{
    return g_generation;
}

void Font::clear()
{
    g_typeface.reset();
    Atlas::shared().clearGlyphs();
    // The count goes on rather than starting over, so an older generation is not mistaken for the
    // current one.
    ++g_generation;
}
