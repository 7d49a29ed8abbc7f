#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Pixels in main memory, row by row from the top, with premultiplied alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color fill = kTransparent);

    /// From the bytes of a picture file. A failure is recorded as a problem of `name`. Safe from any thread.
    static std::optional<Bitmap> decode(const std::string& name, std::string_view file);
    bool savePng(const std::string& path) const;

    Color& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

constexpr Color premultiplied(Color color)
{
    return {modulate(color.r, color.a), modulate(color.g, color.a), modulate(color.b, color.a), color.a};
}
