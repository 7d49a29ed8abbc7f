/*
 * Turns UTF-8 text into placed letters and draws them with glyphs from Font. Laying out decodes
 * the text, breaks it at ever smaller type until it fits, ends it in an ellipsis if that is not
 * enough, and keeps a pen position in points for each letter but the spaces. Body and outline are
 * drawn by one routine, which first fetches the glyphs again if the canvas scale or the font
 * generation has changed. Line widths are compared in font sizes, so the advances need no scaling
 * while sizes are tried.
 */
#include "engine/text/TextBlock.h"

#include "engine/core/Utf8.h"
#include "engine/text/LineBreaks.h"

#include <limits>
#include <string>

namespace {

/// As shares of the font size.
constexpr float kLineHeight = 1.3f;
constexpr float kBaselineBelowMiddle = 0.35f;

/// A text that is too wide first shrinks its type, by steps down to this share of its size, and only then is cut.
constexpr int kSmallestPercent = 60;
constexpr int kShrinkStepPercent = 3;
constexpr int kLargestPixelSize = 300;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

constexpr char32_t kEllipsis = U'…';

using Line = std::u32string_view;

// Control characters and the no-break space (0xA0) become plain spaces, so the line break is the
// one control character that can remain.
std::u32string decode(std::string_view text, bool keepLineBreaks)
{
    std::u32string characters;
    while (!text.empty()) {
        const char32_t character = Utf8::takeFirst(text);
        const bool control = character < U' ' || (character >= 0x7F && character <= 0xA0);
        characters += control && !(keepLineBreaks && character == U'\n') ? U' ' : character;
    }
    return characters;
}

/// In font sizes.
float widthOf(Line line)
{
    float width = 0;
    for (const char32_t character : line)
        width += Font::advance(character);
    return width;
}

struct Paragraphs {
    // Views into the decoded text, which must outlive them.
    std::vector<Line> lines;
    /// A word was longer than a line.
    bool splitWord = false;
};

/// How many characters of `paragraph` go on its first line.
size_t firstLineLength(Line paragraph, float width, bool& splitWord)
{
    size_t lastBreak = 0;
    for (size_t index = 0; index < paragraph.size(); ++index) {
        if (index > 0 && mayBreakBetween(paragraph[index - 1], paragraph[index]))
            lastBreak = index;
        width -= Font::advance(paragraph[index]);
        // The first character is taken even if it is too wide; a length of 0 would keep
        // wrapParagraph looping forever.
        if (width < 0 && index > 0) {
            splitWord |= lastBreak == 0;
            // With a width of 2 and advances of 0.5, "ab cd" overflows at index 4. The last break
            // seen is 3, so the line is "ab " and "cd" is left.
            return lastBreak > 0 ? lastBreak : index;
        }
    }
    return paragraph.size();
}

void wrapParagraph(Line paragraph, float width, Paragraphs& result)
{
    // Runs once even for an empty paragraph, so a blank line keeps its place.
    do {
        Line line = paragraph.substr(0, firstLineLength(paragraph, width, result.splitWord));
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', line.size()), paragraph.size()));
        // Spaces around a break belong to neither line; only the last line of a paragraph can keep
        // trailing ones.
        if (!paragraph.empty())
            line = line.substr(0, line.find_last_not_of(U' ') + 1);
        result.lines.push_back(line);
    } while (!paragraph.empty());
}

Paragraphs breakLines(Line text, float width)
{
    Paragraphs result;
    // With `<=`, an empty text or one that ends in a line break still gets a final empty line, so
    // the result holds at least one line.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        wrapParagraph(text.substr(start, end - start), width, result);
        start = end + 1;
    }
    return result;
}

size_t linesThatFit(float height, float fontSize)
{
    // The first line needs one font size, each further one 1.3. Height 100 at size 28 gives 2.57 /
    // 1.3 = 1.98, so 2 lines. An infinite height gives 1001, and one that is too small still gives
    // 1.
    return static_cast<size_t>(std::clamp((height / fontSize - 1) / kLineHeight, 0.f, 1000.f)) + 1;
}

/// The text at the largest size at which it fits, or else at the smallest.
struct Fitted {
    std::vector<Line> lines;
    float fontSize;
    size_t room;
};

Fitted fit(Line text, const TextStyle& style, Size area)
{
    // The percentage runs 100, 97 and so on to 61, then 60. A split word also counts as not
    // fitting, but at 60 the result is taken as it is.
    for (int percent = 100;; percent = std::max(percent - kShrinkStepPercent, kSmallestPercent)) {
        const float fontSize = std::max(style.fontSize * static_cast<float>(percent) / 100, 1.f);
        const size_t room = style.wrap ? linesThatFit(area.height, fontSize) : 1;
        Paragraphs broken = breakLines(text, area.width / fontSize);
        if ((broken.lines.size() <= room && !broken.splitWord) || percent <= kSmallestPercent)
            return {std::move(broken.lines), fontSize, room};
    }
}

/// As much of `rest` as fits in `width` with an ellipsis behind it.
std::u32string abridge(Line rest, float width)
{
    std::u32string line;
    // Room for the ellipsis is set aside first; if there is none, the ellipsis is returned alone.
    width -= Font::advance(kEllipsis);
    for (const char32_t character : rest.substr(0, rest.find(U'\n'))) {
        if ((width -= Font::advance(character)) < 0)
            break;
        line += character;
    }
    return line + kEllipsis;
}

template <class Alignment>
float shareBefore(Alignment alignment)
{
    // Relies on the enumerators being 0, 1 and 2, which become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

float TextBlock::measure(std::string_view text, float fontSize)
{
    return widthOf(decode(text, false)) * fontSize;
}

void TextBlock::layOut(std::string_view text, const TextStyle& style, std::optional<Size> area)
{
    // `lines` points into this string, and its last entry perhaps into `lastLine`, so both must
    // live until the letters are made.
    const std::u32string characters = decode(text, style.wrap);
    auto [lines, fontSize, room] = fit(characters, style, area.value_or(Size{kUnbounded, kUnbounded}));

    std::u32string lastLine;
    m_fits = lines.size() <= room;
    if (!m_fits) {
        lines.resize(room);
        // Takes all the text from the start of the last kept line, not just that line, so
        // characters that had wrapped away can fill the space before the ellipsis.
        lastLine = abridge(Line(characters).substr(lines.back().data() - characters.data()),
                           area ? area->width / fontSize : kUnbounded);
        lines.back() = lastLine;
    }

    Size natural = {0, static_cast<float>(lines.size()) * kLineHeight * fontSize};
    for (const Line line : lines)
        natural.width = std::max(natural.width, widthOf(line) * fontSize);
    m_size = area.value_or(natural);
    m_fontSize = fontSize;
    m_outlineWidth = style.outlineWidth;
    m_lineCount = lines.size();
    // The new letters have no glyphs yet; 0 makes drawGlyphs fetch them as long as
    // Font::generation() returns something else.
    m_generation = 0;

    m_letters.clear();
    // Starts half a line above the text, so the first step down lands in the middle of the first
    // line. One line of size 28 (36.4 high) centred in 100 starts at 100 - 31.8 + 18.2 = 86.4 and
    // steps to 50.
    m_end.y = m_size.height - (m_size.height - natural.height) * shareBefore(style.valign) + kLineHeight * fontSize / 2;
    for (const Line line : lines) {
        m_end = {(m_size.width - widthOf(line) * fontSize) * shareBefore(style.align),
                 m_end.y - kLineHeight * fontSize};
        for (const char32_t character : line) {
            if (character != U' ')
                m_letters.push_back({character, {m_end.x, m_end.y - kBaselineBelowMiddle * fontSize}, {}, {}});
            m_end.x += Font::advance(character) * fontSize;
        }
    }
}

void TextBlock::rasterise(float pixelsPerPoint)
{
    // The lower limit of 1 keeps a thin outline from rounding away to nothing.
    const auto pixels = [pixelsPerPoint](float points) {
        return static_cast<int>(std::clamp(std::round(points * pixelsPerPoint), 1.f, float{kLargestPixelSize}));
    };
    m_pixelsPerPoint = pixelsPerPoint;
    // Noted before the glyphs are fetched, so if fetching them starts a new generation, the next
    // draw sees the difference.
    m_generation = Font::generation();
    for (Letter& letter : m_letters) {
        letter.body = Font::glyph(letter.character, pixels(m_fontSize), 0);
        if (m_outlineWidth > 0)
            letter.outline = Font::glyph(letter.character, pixels(m_fontSize), pixels(m_outlineWidth));
    }
}

void TextBlock::draw(Canvas& canvas, const Brush& brush)
{
    drawGlyphs(canvas, brush, &Letter::body);
}

void TextBlock::drawOutline(Canvas& canvas, const Brush& brush)
{
    drawGlyphs(canvas, brush, &Letter::outline);
}

void TextBlock::drawGlyphs(Canvas& canvas, Brush brush, Font::Glyph Letter::*which)
{
    // Tested before rasterising, so a text that is out of view or fully transparent fetches no
    // glyphs.
    if (brush.color.a == 0 || !brush.transform.bounds(Rect::of(m_size)).touches(canvas.clip()))
        return;
    if (m_generation != Font::generation() || m_pixelsPerPoint != canvas.pixelsPerPoint())
        rasterise(canvas.pixelsPerPoint());

    // From here on the unit is the pixel, and whole pixels keep unscaled text sharp.
    Affine& transform = brush.transform;
    transform = {transform.xAxis * (1 / m_pixelsPerPoint),
                 transform.yAxis * (1 / m_pixelsPerPoint),
                 {std::round(transform.origin.x), std::round(transform.origin.y)}};
    for (const Letter& letter : m_letters) {
        const auto& [texture, offset] = letter.*which;
        if (!texture.page)
            continue;
        const Vec2 pen = letter.pen * m_pixelsPerPoint;
        const Rect target = {std::round(pen.x) + offset.x, std::round(pen.y) + offset.y, texture.size.width,
                             texture.size.height};
        canvas.draw(brush, target, texture, texture.whole());
    }
}
