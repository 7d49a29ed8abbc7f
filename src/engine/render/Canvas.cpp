/*
 * Records a frame as vertices in pixels, grouped into batches that can be drawn in one call each.
 * `begin` sets the transform and the clip and empties the buffers. Each visible quad then appends
 * four vertices and either extends the last batch or opens a new one.
 */
#include "engine/render/Canvas.h"

namespace {

Rect boundsOf(const Canvas::Corners& corners)
{
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return Rect::between({left, top}, {right, bottom});
}

} // namespace

// For a design of 800 by 600 in 1920 by 1200 pixels the scale is 2, the margin 160 by 0, and the
// design's origin lands at (160, 1200), the bottom left.
Affine letterBox(Size design, Size pixels)
{
    const float scale = std::min(pixels.width / design.width, pixels.height / design.height);
    const Vec2 margin = pixels.center() - design.center() * scale;
    return {{scale, 0}, {0, -scale}, {std::round(margin.x), pixels.height - std::round(margin.y)}};
}

void Canvas::begin(Size design, Size pixels)
{
    m_designToPixels = letterBox(design, pixels);
    m_clip = m_designToPixels.bounds(Rect::of(design));
    m_vertices.clear();
    m_vertices.reserve(4 * kReservedQuads);
    m_batches.clear();
    m_batches.reserve(kReservedBatches);
}

// Target y runs up and source y runs down, so the target's lower corners take the source's `maxY`.
void Canvas::draw(const Brush& brush, const Rect& target, const Texture& texture, const Rect& source)
{
    draw(brush,
         Corners{{{target.x, target.y},
                  {target.maxX(), target.y},
                  {target.maxX(), target.maxY()},
                  {target.x, target.maxY()}}},
         texture,
         Corners{{{source.x, source.maxY()},
                  {source.maxX(), source.maxY()},
                  {source.maxX(), source.y},
                  {source.x, source.y}}});
}

void Canvas::draw(const Brush& brush, const Corners& target, const Texture& texture, const Corners& source)
{
    if (brush.color.a == 0)
        return;
    Corners pixels;
    std::ranges::transform(target, pixels.begin(), brush.transform);
    if (boundsOf(pixels).intersection(m_clip).isEmpty())
        return;

    // Only the last batch may grow: joining an earlier one would change what lies on top.
    if (m_batches.empty() || m_batches.back().page != texture.page || m_batches.back().clip != m_clip)
        m_batches.push_back({texture.page, m_clip, quadCount(), 0});
    ++m_batches.back().quadCount;

    // Premultiplying comes first, so opacity still dims additive light once its alpha is set to
    // zero.
    const Color color = premultiplied(brush.color).withAlpha(brush.blend == Blend::Additive ? 0 : brush.color.a);
    const Vec2 perTexel = {1.f / static_cast<float>(texture.page->width),
                           1.f / static_cast<float>(texture.page->height)};
    for (size_t corner = 0; corner < pixels.size(); ++corner)
        m_vertices.push_back({pixels[corner], color, (texture.origin + source[corner]) * perTexel});
}

void Canvas::fill(const Brush& brush, const Rect& target)
{
    const Texture& white = Atlas::shared().white();
    draw(brush, target, white, white.whole());
}
