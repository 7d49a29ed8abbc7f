#include "engine/render/Atlas.h"

#include "engine/render/PictureFrame.h"

namespace {

constexpr int kStripWidth = 4;

/// Just holds the package's pictures and the glyphs: a page takes its whole memory, however little of it is used.
constexpr int kFirstPageWidth = 4096;
constexpr int kFirstPageHeight = 2368;
constexpr int kGlyphStripHeight = 384;
constexpr int kGlyphStripTop = kFirstPageHeight - kGlyphStripHeight;
/// A picture with a longer side gets a page of its own.
constexpr int kLargestShared = 1280;
/// Of the pages that take what the first has no room for.
constexpr int kPageSide = kLargestShared + kStripWidth;
static_assert(kPageSide >= kLargestShared + 2 * kPictureFrame);

Size sizeOf(const Bitmap& picture)
{
    return {static_cast<float>(picture.width), static_cast<float>(picture.height)};
}

/// Takes the picture over when it fits. Its frame is drawn only as it is uploaded, which saves a waiting copy.
std::optional<Texture> pack(Bitmap& picture, AtlasPage& page, SkylinePacker& packer, int top = 0)
{
    std::optional<PixelPoint> at = packer.place(picture.width + 2 * kPictureFrame, picture.height + 2 * kPictureFrame);
    if (!at)
        return std::nullopt;
    at->y += top;
    const Texture texture = {
        &page, {static_cast<float>(at->x + kPictureFrame), static_cast<float>(at->y + kPictureFrame)}, sizeOf(picture)};
    page.waiting.push_back({*at, std::move(picture)});
    return texture;
}

} // namespace

SkylinePacker::SkylinePacker(int width, int height) : m_height(height), m_skyline(width / kStripWidth) {}

std::optional<PixelPoint> SkylinePacker::place(int width, int height)
{
    const int strips = (width + kStripWidth - 1) / kStripWidth;
    std::optional<PixelPoint> best;
    for (int first = 0; first + strips <= std::ssize(m_skyline); ++first) {
        if (first > 0 && m_skyline[first] == m_skyline[first - 1])
            continue; // No better than the start of this ledge.
        const int top = *std::max_element(m_skyline.begin() + first, m_skyline.begin() + first + strips);
        if (top + height <= m_height && (!best || top < best->y))
            best = {first * kStripWidth, top};
    }
    if (best)
        std::fill_n(m_skyline.begin() + best->x / kStripWidth, strips, best->y + height);
    return best;
}

void SkylinePacker::clear()
{
    std::ranges::fill(m_skyline, 0);
}

Atlas& Atlas::shared()
{
    static Atlas atlas;
    return atlas;
}

Texture Atlas::add(Bitmap picture)
{
    firstPage();
    if (std::max(picture.width, picture.height) > kLargestShared) {
        AtlasPage& page = addPage(picture.width, picture.height);
        const Texture texture = {&page, {}, sizeOf(picture)};
        page.waiting.push_back({{}, std::move(picture)});
        return texture;
    }

    for (size_t index = 0;; ++index) {
        if (index == m_sharedPages.size())
            m_sharedPages.push_back({&addPage(kPageSide, kPageSide), {kPageSide, kPageSide}});
        if (const auto texture = pack(picture, *m_sharedPages[index].page, m_sharedPages[index].packer))
            return *texture;
    }
}

std::optional<Texture> Atlas::addGlyph(const Bitmap& glyph)
{
    AtlasPage& page = firstPage();
    Bitmap copy = glyph;
    return pack(copy, page, *m_glyphStrip, kGlyphStripTop);
}

void Atlas::clearGlyphs()
{
    if (m_glyphStrip)
        m_glyphStrip->clear();
}

const Texture& Atlas::white()
{
    firstPage();
    return m_white;
}

void Atlas::clear()
{
    *this = {};
}

AtlasPage& Atlas::addPage(int width, int height)
{
    return *m_pages.emplace_back(std::make_unique<AtlasPage>(AtlasPage{m_pages.size(), width, height, {}}));
}

AtlasPage& Atlas::firstPage()
{
    if (m_pages.empty()) {
        m_sharedPages.push_back({&addPage(kFirstPageWidth, kFirstPageHeight), {kFirstPageWidth, kGlyphStripTop}});
        m_glyphStrip.emplace(kFirstPageWidth, kGlyphStripHeight);
        m_white = add(Bitmap(2, 2, kWhite));
    }
    return *m_pages.front();
}
