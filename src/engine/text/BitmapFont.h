#pragma once

#include "engine/render/Atlas.h"

#include <map>
#include <string>

/// Letters cut from one picture, as a `.fnt` file describes them.
struct BitmapFont {
    struct Letter {
        Rect source;
        /// From the pen at the top of the line to the letter's top-left corner, y down.
        Vec2 offset;
        float advance = 0;
    };

    std::string name;
    const Texture* texture = nullptr;
    float lineHeight = 0;
    std::map<char32_t, Letter> letters;

    /// Loaded on first use. Null, and a recorded problem, when it does not load.
    static const BitmapFont* get(const std::string& name);
    static void clearCache();
};
