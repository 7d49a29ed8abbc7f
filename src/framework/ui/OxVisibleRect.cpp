/*
 * Recomputes the rectangle from the director's design size on each query, and turns shares of its
 * width and height into points.
 */
#include "framework/ui/OxVisibleRect.h"

#include "engine/scene/Director.h"

void OxVisibleRect::lazyInit()
{
    m_rect = Rect::of(Director::shared().designSize());
}

Rect OxVisibleRect::getOxVisibleRect()
{
    lazyInit();
    return m_rect;
}

Vec2 OxVisibleRect::pointAt(float shareOfWidth, float shareOfHeight)
{
    const Rect rect = getOxVisibleRect();
    return rect.origin() + rect.size().corner() * Vec2{shareOfWidth, shareOfHeight};
}
