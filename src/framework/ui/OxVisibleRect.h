/*
 * Names points of the design area by their share of its width and height, added to the rectangle's
 * origin: x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top.
 */
#pragma once

#include "engine/core/Geometry.h"

/// The visible part of the design area, and its nine reference points.
class OxVisibleRect {
public:
    static Rect getOxVisibleRect();

    static Vec2 left() { return pointAt(0, 0.5f); }
    static Vec2 right() { return pointAt(1, 0.5f); }
    static Vec2 top() { return pointAt(0.5f, 1); }
    static Vec2 bottom() { return pointAt(0.5f, 0); }
    static Vec2 center() { return pointAt(0.5f, 0.5f); }
    static Vec2 leftTop() { return pointAt(0, 1); }
    static Vec2 rightTop() { return pointAt(1, 1); }
    static Vec2 leftBottom() { return pointAt(0, 0); }
    static Vec2 rightBottom() { return pointAt(1, 0); }

private:
    static void lazyInit();
    static Vec2 pointAt(float shareOfWidth, float shareOfHeight);

    static inline Rect m_rect;
};
