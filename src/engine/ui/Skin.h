#pragma once

#include "engine/render/Canvas.h"

/// A picture that covers a widget of any size.
struct Skin {
    /// Widths of the edges that keep their size while the middle stretches.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    const Texture* texture = nullptr;
    /// The part of the picture that is used, in pixels from its top-left corner; empty for all of it.
    Rect frame;
    Border border;
    bool tiled = false;
    bool mirrored = false;

    Size naturalSize() const { return texture ? source().size() : Size{}; }
    void draw(Canvas& canvas, Brush brush, Size size) const;

private:
    Rect source() const { return frame.isEmpty() ? texture->whole() : frame.intersection(texture->whole()); }
    void drawSliced(Canvas& canvas, const Brush& brush, Size size) const;
    void drawTiled(Canvas& canvas, const Brush& brush, Size size) const;
};
