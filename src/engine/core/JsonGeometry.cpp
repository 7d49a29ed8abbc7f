/*
 * Reads points, sizes and colours from JSON values. Points and sizes fall back one component at a
 * time; a colour falls back as a whole when its text lacks the leading '#'.
 */
#include "engine/core/JsonGeometry.h"

#include <array>
#include <charconv>

Vec2 readVec2(Json value, Vec2 fallback)
{
    if (value.isNumber())
        return {value.asFloat(), value.asFloat()};
    return {value.at(0).asFloat(fallback.x), value.at(1).asFloat(fallback.y)};
}

Size readSize(Json value, Size fallback)
{
    const Vec2 corner = readVec2(value, fallback.corner());
    return {corner.x, corner.y};
}

Color readColor(Json value, Color fallback)
{
    const std::string text = value.asString();
    if (!text.starts_with('#'))
        return fallback;

    std::array<uint8_t, 4> channels = {0, 0, 0, kOpaque};
    // "#FF8000" gives 255, 128 and 0 and keeps the preset opaque alpha, as does a channel with
    // fewer than two digits left.
    for (size_t channel = 0, at = 1; channel < channels.size() && at + 2 <= text.size(); ++channel, at += 2)
        std::from_chars(text.data() + at, text.data() + at + 2, channels[channel], 16);
    return {channels[0], channels[1], channels[2], channels[3]};
}
