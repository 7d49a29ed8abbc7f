/*
 * Draws a laid-out page by walking its marks in order, so later ones cover earlier ones, and finds
 * the link under a point.
 */
#include "engine/web/PagePicture.h"

void PagePicture::draw(Canvas& canvas, const Brush& brush)
{
    // The clip is brought into page coordinates once, so each box can be compared untransformed.
    const Rect inView = brush.transform.inverse().bounds(canvas.clip());
    for (Mark& mark : marks) {
        if (!mark.box.touches(inView))
            continue;
        if (mark.words)
            mark.words->draw(canvas, brush.tinted(mark.color).shifted(mark.box.origin()));
        else if (mark.texture)
            canvas.draw(brush, mark.box, *mark.texture, mark.texture->whole());
        else
            canvas.fill(brush.tinted(mark.color), mark.box);
    }
}

std::string PagePicture::linkAt(Vec2 point) const
{
    // Where boxes overlap, the earliest link wins.
    const auto link = std::ranges::find_if(links, [point](const Link& each) { return each.box.contains(point); });
    return link != links.end() ? link->address : std::string();
}
