/*
 * Turns a page's HTML into a flat `PagePicture` of coloured boxes, laid-out words, textures and
 * link boxes. The litehtml library parses the page and works out the layout; it asks `Recorder`
 * for font metrics, text widths, style sheets and picture sizes, and then calls its draw methods,
 * which append marks in painting order. Links are gathered afterwards by a walk over the elements.
 * `HtmlLimits` judges the content before parsing and the elements while they are created; a page
 * that exceeds it, or makes the library throw, yields no picture.
 */
#include "engine/web/HtmlLayout.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/text/LineBreaks.h"
#include "engine/web/HtmlLimits.h"
#include "engine/web/WebAddress.h"

#include <utility>

namespace {

// CSS makes an element inline unless told otherwise, so without these rules headings and
// paragraphs would run together, and the text of scripts and styles would show.
constexpr const char* kDefaultStyles = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center, form, address, article,
    aside, figure, figcaption, footer, header, main, nav, section { display: block }
    head, link, meta, script, style, title, template, iframe, select, textarea, svg { display: none }
    body { margin: 16px }
    p, ul, ol, dl, pre, h3, h4, h5, h6 { margin: 0.8em 0 }
    h1 { font-size: 1.6em; margin: 0.6em 0 }
    h2 { font-size: 1.3em; margin: 0.7em 0 }
    small, sub, sup { font-size: 0.8em }
    ul, ol, dd, blockquote { padding-left: 1.6em }
    ul { list-style-type: disc }
    ol { list-style-type: decimal }
    li { display: list-item }
    a[href] { color: #0B6FC2; text-decoration: underline }
    u { text-decoration: underline }
    hr { margin: 0.5em 0; border-top: 1px solid gray }
    pre { white-space: pre-wrap }
    center, th { text-align: center }
    img { display: inline-block; max-width: 100% }
    table { display: table; border-collapse: separate; border-spacing: 2px }
    caption { display: table-caption }
    thead { display: table-header-group }
    tbody { display: table-row-group }
    tfoot { display: table-footer-group }
    tr { display: table-row }
    td, th { display: table-cell; padding: 2px; vertical-align: middle }
)";

constexpr int kDefaultFontSize = 22;
constexpr int kLargestFontSize = 96;
constexpr int kMostImports = 16;
constexpr size_t kLongestLink = 1024;
constexpr int kDotsPerInch = 96;

/// A font's handle is its size, with this bit for underlined text.
constexpr litehtml::uint_ptr kUnderlined = 1 << 8;

float sizeOfFont(litehtml::uint_ptr font)
{
    // Sizes end at 96, below the flag's 256, so masking the flag leaves the exact size: 278 is
    // size 22, underlined.
    return static_cast<float>(font & ~kUnderlined);
}

Rect boxOf(const litehtml::position& place)
{
    // The library counts y down from the page's top, and a `Rect` counts up from its lower side. A
    // box at y 100 with height 20 therefore gets y -120, and its upper side is at -100.
    const auto height = static_cast<float>(place.height);
    return {static_cast<float>(place.x), -static_cast<float>(place.y) - height, static_cast<float>(place.width),
            height};
}

Color colorOf(const litehtml::web_color& color)
{
    return {color.red, color.green, color.blue, color.alpha};
}

/// Answers the layout library's questions, and records what it draws.
class Recorder final : public litehtml::document_container {
public:
    Recorder(PageLoader& loader, Size view)
        : m_loader(loader), m_view(0, 0, static_cast<int>(view.width), static_cast<int>(view.height))
    {
    }

    std::optional<PagePicture> record()
    {
        litehtml::context context;
        context.load_master_stylesheet(kDefaultStyles);
        // The document keeps a pointer to this recorder and calls it even while being destroyed,
        // so it must not outlive this method.
        const auto document = litehtml::document::createFromUTF8(m_loader.page()->content.c_str(), this, &context);
        document->render(m_view.width);
        // Checked before anything is drawn, so a refused page leaves no partial picture.
        if (m_limits.isExceeded() || !document->root())
            return std::nullopt;

        document->draw(0, 0, 0, nullptr);
        // Elements have their final places only after `render`, so the walk cannot come earlier.
        recordLinks(*document->root(), {});
        m_picture.size = boxOf({0, 0, document->width(), document->height()}).size();
        // The picture is moved out, so a recorder serves for one page only.
        return std::move(m_picture);
    }

    // Text

    litehtml::uint_ptr create_font(const char* /*face*/, int size, int /*weight*/, litehtml::font_style /*italic*/,
                                   unsigned decoration, litehtml::font_metrics* metrics) override
    {
        // The limit keeps the size clear of the underline bit. Typeface, weight and slant are
        // ignored, so bold text is measured and drawn like any other.
        size = std::clamp(size, 1, kLargestFontSize);
        TextBlock line;
        // Empty text is laid out just to learn the height of a line; what exceeds the font size
        // becomes the descent.
        line.layOut({}, {.fontSize = static_cast<float>(size)});
        metrics->height = static_cast<int>(std::lround(line.size().height));
        metrics->ascent = size;
        metrics->descent = metrics->height - size;
        metrics->x_height = size / 2;
        return static_cast<litehtml::uint_ptr>(size) |
               (decoration & litehtml::font_decoration_underline ? kUnderlined : 0);
    }

    int text_width(const char* text, litehtml::uint_ptr font) override
    {
        return static_cast<int>(std::lround(TextBlock::measure(text, sizeOfFont(font))));
    }

    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override
    {
        // The library can wrap only between the pieces reported here, so text without spaces is
        // also cut wherever `mayBreakBetween` allows.
        std::string word;
        const auto endWord = [&] {
            // `exchange` empties the word for the next round, and its result lives until the call
            // returns, so the pointer stays valid. Two spaces in a row report no empty word
            // between them.
            if (!word.empty())
                onWord(std::exchange(word, {}).c_str());
        };
        char32_t previous = U' ';
        for (std::string_view rest = text; !rest.empty();) {
            const char32_t character = Utf8::takeFirst(rest);
            if (character <= U' ' || mayBreakBetween(previous, character))
                endWord();
            // Tabs and line ends are passed on one by one as spaces, so that `pre` text can still
            // break at them.
            if (character <= U' ')
                onSpace(Utf8::encode(character).c_str());
            else
                word += Utf8::encode(character);
            previous = character;
        }
        endWord();
    }

    void draw_text(litehtml::uint_ptr /*target*/, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& place) override
    {
        const Rect box = boxOf(place);
        m_picture.text += text;
        // A space counts for the page's plain text but needs no mark. Its underline is still drawn
        // below, so the line under a link of several words has no gaps.
        if (std::string_view(text) != " ")
            m_picture.marks.emplace_back(PagePicture::Mark{box, colorOf(color)})
                .words.emplace()
                .layOut(text, {.fontSize = sizeOfFont(font), .wrap = false});
        if (font & kUnderlined)
            fill({box.x, box.y + 2, box.width, 2}, color);
    }

    void draw_list_marker(litehtml::uint_ptr /*target*/, const litehtml::list_marker& marker) override
    {
        // Whatever shape the style asks for, the marker becomes a filled box.
        fill(boxOf(marker.pos), marker.color);
    }

    // Boxes and pictures

    void draw_background(litehtml::uint_ptr /*target*/, const litehtml::background_paint& paint) override
    {
        // The root's colour is kept apart from the marks, so that the view can fill itself with it
        // beyond the page's own box.
        if (paint.is_root)
            m_picture.background = colorOf(paint.color);
        else
            fill(boxOf(paint.clip_box), paint.color);

        // The library paints `img` elements through this call too. The picture goes over the
        // colour, once, whatever repeat the style asks for.
        if (const Texture* texture = picture(paint.image.c_str(), paint.baseurl.c_str()))
            m_picture.marks.push_back(
                {boxOf({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height}), kWhite,
                 texture});
    }

    void draw_borders(litehtml::uint_ptr /*target*/, const litehtml::borders& borders, const litehtml::position& place,
                      bool /*root*/) override
    {
        const Rect box = boxOf(place);
        const auto width = [](const litehtml::border& side) {
            // The styles `none` and `hidden` come first in the enumeration, so anything above them
            // is visible. A side of width 0 makes an empty box, which `fill` drops.
            return side.style > litehtml::border_style_hidden ? static_cast<float>(side.width) : 0;
        };
        fill({box.x, box.y, width(borders.left), box.height}, borders.left.color);
        fill({box.maxX() - width(borders.right), box.y, width(borders.right), box.height}, borders.right.color);
        fill({box.x, box.y, box.width, width(borders.bottom)}, borders.bottom.color);
        fill({box.x, box.maxY() - width(borders.top), box.width, width(borders.top)}, borders.top.color);
    }

    // Asks the loader for the picture ahead of its use; the result is looked up again for its size
    // and for drawing.
    void load_image(const char* source, const char* base, bool /*redraw*/) override { picture(source, base); }

    void get_image_size(const char* source, const char* base, litehtml::size& size) override
    {
        // A picture that is not there takes up no room.
        const Texture* texture = picture(source, base);
        size.width = texture ? static_cast<int>(texture->size.width) : 0;
        size.height = texture ? static_cast<int>(texture->size.height) : 0;
    }

    // The document

    void import_css(std::string& text, const std::string& reference, std::string& base) override
    {
        const std::optional<std::string> address = resolve(reference.c_str(), base.c_str());
        // Only references that resolve are counted. The sixteenth is still looked up; from the
        // seventeenth on the loader is not asked.
        const auto* file = address && ++m_imports <= kMostImports ? m_loader.styleSheet(*address) : nullptr;
        // The base becomes the sheet's own address, so that relative references inside it resolve
        // from there and not from the page. A refused sheet leaves `text` and `base` untouched.
        if (file && HtmlLimits::admitsStyles(file->content)) {
            text = file->content;
            base = file->address;
        }
    }

    litehtml::element::ptr create_element(const char* tag, const litehtml::string_map& /*attributes*/,
                                          const litehtml::document::ptr& document) override
    {
        return m_limits.createElement(tag, document);
    }

    void get_media_features(litehtml::media_features& media) const override
    {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = m_view.width;
        media.height = media.device_height = m_view.height;
        media.resolution = kDotsPerInch;
    }

    void get_client_rect(litehtml::position& client) const override { client = m_view; }
    // At 96 dots an inch a point is 4/3 of a pixel, so 12 points give 16. The clamp comes first to
    // keep the multiplication from overflowing.
    int pt_to_px(int points) const override { return std::clamp(points, -10'000, 10'000) * 4 / 3; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // What a still picture of a page has no use for

    void delete_font(litehtml::uint_ptr) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}

    virtual ~Recorder() = default;

private:
    std::optional<std::string> resolve(const char* reference, const char* base = nullptr) const
    {
        // A null or empty base means the page itself. A null reference, as from a missing
        // attribute, becomes an empty string, since a `std::string` cannot be made from null.
        return WebAddress::resolve(base && *base ? base : m_loader.page()->address, reference ? reference : "");
    }

    const Texture* picture(const char* source, const char* base)
    {
        const std::optional<std::string> address = resolve(source, base);
        return address ? m_loader.picture(*address) : nullptr;
    }

    void fill(const Rect& box, const litehtml::web_color& color)
    {
        if (!box.isEmpty() && color.alpha > 0)
            m_picture.marks.push_back({box, colorOf(color)});
    }

    /// A link may run over several lines, so each word and picture inside it gets a box.
    void recordLinks(const litehtml::element& element, const std::optional<std::string>& enclosing)
    {
        const bool anchor = std::string_view(element.get_tagName()) == "a";
        // An anchor's own address replaces the enclosing one even if it does not resolve, so
        // nothing inside it falls back to an outer link.
        const std::optional<std::string> own = anchor ? resolve(element.get_attr("href")) : std::nullopt;
        const std::optional<std::string>& address = anchor ? own : enclosing;
        // Only elements without children get a box: a link of two words yields one for each word,
        // all with the same address. Addresses longer than 1024 bytes get none.
        if (address && address->size() <= kLongestLink && element.get_children_count() == 0)
            m_picture.links.push_back({boxOf(element.get_placement()), *address});
        // A hidden child is skipped with all that is below it, so it leaves no spot that answers
        // taps.
        for (int index = 0; index < static_cast<int>(element.get_children_count()); ++index)
            if (const litehtml::element::ptr child = element.get_child(index); child->is_visible())
                recordLinks(*child, address);
    }

    PageLoader& m_loader;
    litehtml::position m_view;
    HtmlLimits m_limits;
    // Counts over the whole layout, nested sheets included; each layout has a new recorder and
    // starts from 0.
    int m_imports = 0;
    PagePicture m_picture;
};

} // namespace

// The loader must already have a page, since it is read here without a check.
std::optional<PagePicture> layOutHtml(PageLoader& loader, Size view)
{
    // Declared outside the `try`, so that it is still empty and can be returned after an
    // exception.
    std::optional<PagePicture> picture;
    try {
        if (HtmlLimits::admitsPage(loader.page()->content))
            picture = Recorder(loader, view).record();
    } catch (const std::exception& error) { // The library throws on some malformed styles.
        logLine("web view: %s", error.what());
    }
    return picture;
}
