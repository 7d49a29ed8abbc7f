/*
 * Paints a texture over a box of any size in one of three ways: repeated as tiles, cut into nine
 * slices, or stretched whole. `draw` picks the way, with tiling ahead of slicing, once it has
 * turned away a skin with nothing to show. The helpers use the texture and its source without
 * testing them again, so they are reached through `draw`.
 */
#include "engine/ui/Skin.h"

namespace {

using Cuts = std::array<float, 4>;

/// Where the three slices of one axis begin and end. Edges that are too wide for the length shrink together.
Cuts cutsOf(float length, float before, float after)
{
    const float share = before + after > length ? length / (before + after) : 1;
    // For a length of 20 with edges of 30 and 10 the share is 0.5, so the cuts are 0, 15, 15 and
    // 20, and the middle slice is empty.
    return {0, before * share, length - after * share, length};
}

} // namespace

void Skin::draw(Canvas& canvas, Brush brush, Size size) const
{
    // An empty source would also give the tile loops a step of zero, and they would not end.
    if (!texture || source().isEmpty() || Rect::of(size).isEmpty())
        return;
    if (mirrored)
        brush.transform = brush.transform * Affine::placing(size.center(), size.center(), {-1, 1});

    if (tiled)
        drawTiled(canvas, brush, size);
    else if (border.left + border.top + border.right + border.bottom > 0)
        drawSliced(canvas, brush, size);
    else
        canvas.draw(brush, Rect::of(size), *texture, source());
}

void Skin::drawSliced(Canvas& canvas, const Brush& brush, Size size) const
{
    const Rect from = source();
    const Cuts fromX = cutsOf(from.width, border.left, border.right);
    const Cuts fromY = cutsOf(from.height, border.top, border.bottom);
    const Cuts toX = cutsOf(size.width, border.left, border.right);
    const Cuts toY = cutsOf(size.height, border.top, border.bottom);

    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column) {
            // Cuts count down from the top, but the canvas counts up from the bottom, so row 0 has
            // to be flipped to the top of the box.
            const Rect target =
                Rect::between({toX[column], size.height - toY[row + 1]}, {toX[column + 1], size.height - toY[row]});
            const Rect slice = Rect::between(from.origin() + Vec2{fromX[column], fromY[row]},
                                             from.origin() + Vec2{fromX[column + 1], fromY[row + 1]});
            if (!target.isEmpty())
                canvas.draw(brush, target, *texture, slice);
        }
}

void Skin::drawTiled(Canvas& canvas, const Brush& brush, Size size) const
{
    const Rect from = source();
    for (float top = size.height; top > 0; top -= from.height)
        for (float left = 0; left < size.width; left += from.width) {
            // A tile that overruns the right or bottom side is cropped, not squeezed: the same
            // part size limits both target and source.
            const Size part = {std::min(from.width, size.width - left), std::min(from.height, top)};
            canvas.draw(brush, Rect{left, top - part.height, part.width, part.height}, *texture,
                        Rect{from.x, from.y, part.width, part.height});
        }
}
