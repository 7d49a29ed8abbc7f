#pragma once

#include "engine/text/TextBlock.h"

#include <string>

/// A page that has been laid out: all that is needed to draw it and to follow its links. It hangs down from the
/// origin, so y is negative on it.
struct PagePicture {
    /// Words, a picture, or with neither a flat colour.
    struct Mark {
        Rect box;
        Color color;
        const Texture* texture = nullptr;
        std::optional<TextBlock> words;
    };

    struct Link {
        Rect box;
        std::string address;
    };

    Size size;
    Color background = kTransparent;
    std::vector<Mark> marks;
    std::vector<Link> links;
    std::string text;

    void draw(Canvas& canvas, const Brush& brush);
    /// Empty where there is none.
    std::string linkAt(Vec2 point) const;
};
