/*
 * Value types for points, sizes, rectangles, transforms and colors, with the arithmetic between
 * them. `Affine` builds on `Vec2`: `placing` makes a transform, `*` chains two, `inverse` leads
 * back, and `bounds` carries a `Rect` through. The `mix` overloads for vectors and colors work
 * component by component and end in the one for floats.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }
    bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b)
{
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b)
{
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 a)
{
    return {-a.x, -a.y};
}
constexpr Vec2 operator*(Vec2 a, float factor)
{
    return {a.x * factor, a.y * factor};
}
// Component by component, not a dot product.
constexpr Vec2 operator*(Vec2 a, Vec2 b)
{
    return {a.x * b.x, a.y * b.y};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 corner() const { return {width, height}; }
    constexpr Vec2 center() const { return corner() * 0.5f; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    // The corners are not sorted: if `high` lies below `low`, the size is negative and `isEmpty`
    // holds. `intersection` relies on this.
    static constexpr Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    // Written as a negation so that a NaN size counts as empty too.
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    /// Edges included.
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }

    // A shared edge is enough: x ranges 0 to 10 and 10 to 20 touch, though their intersection has
    // width 0 and is empty.
    constexpr bool touches(const Rect& other) const
    {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }

    /// Empty when the two do not overlap.
    constexpr Rect intersection(const Rect& other) const
    {
        // For x ranges 0 to 10 and 15 to 25 this runs from 15 to 10, a width of -5.
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
    }

    constexpr Rect widened(Size margin) const
    {
        // The margin is added on both sides: x 10 and width 5 with a margin of 2 give x 8 and
        // width 9.
        return {x - margin.width, y - margin.height, width + 2 * margin.width, height + 2 * margin.height};
    }

    bool operator==(const Rect&) const = default;
};

constexpr float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

/// Maps the point (x, y) to `xAxis * x + yAxis * y + origin`.
struct Affine {
    Vec2 xAxis = {1, 0};
    Vec2 yAxis = {0, 1};
    Vec2 origin;

    static constexpr Affine shift(Vec2 by) { return {.origin = by}; }

    /// Scales, then turns clockwise; `pivot` ends up at `position`.
    static Affine placing(Vec2 pivot, Vec2 position, Vec2 scale, float degrees = 0)
    {
        const float cos = degrees != 0 ? std::cos(radians(degrees)) : 1;
        const float sin = degrees != 0 ? std::sin(radians(degrees)) : 0;
        // At 90 degrees the x axis becomes (0, -1), a clockwise turn where y points up.
        Affine result = {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, {}};
        // `direction(pivot)` is where the pivot lands without a shift. With pivot (10, 0), scale 2
        // and position (100, 50), it is (20, 0), so the origin becomes (80, 50).
        result.origin = position - result.direction(pivot);
        return result;
    }

    // Leaves out the origin, as differences between points do not move with a shift.
    constexpr Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }

    /// The upright box round the mapped rectangle.
    Rect bounds(const Rect& rect) const
    {
        const Vec2 across = xAxis * rect.width;
        const Vec2 up = yAxis * rect.height;
        // Adding absolute values finds the farthest corner whatever the signs. A 4 by 2 rectangle
        // turned by 90 degrees has `across` (0, -4) and `up` (2, 0), so `half` is (1, 2) and the
        // box 2 by 4.
        const Vec2 half = Vec2{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)} * 0.5f;
        const Vec2 center = (*this)(rect.center());
        return Rect::between(center - half, center + half);
    }

    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const
    {
        // The axes of `inner` are directions and skip this origin; its origin is a point and takes
        // it. Swapping the operands generally gives another transform.
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }

    /// That of a collapsed transform maps to no finite point, so nothing hits what is scaled to zero.
    Affine inverse() const
    {
        // One over the determinant, which is 0 when the axes are parallel or one of them is zero.
        const float scale = 1 / (xAxis.x * yAxis.y - yAxis.x * xAxis.y);
        Affine result = {Vec2{yAxis.y, -xAxis.y} * scale, Vec2{-yAxis.x, xAxis.x} * scale, {}};
        // The old origin has to map back to (0, 0): the inverse of a shift by (3, 4) has the
        // origin (-3, -4).
        result.origin = -result.direction(origin);
        return result;
    }
};

/// Not premultiplied.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

constexpr uint8_t kOpaque = 255;
constexpr Color kWhite = {255, 255, 255};
constexpr Color kBlack = {0, 0, 0};
constexpr Color kTransparent = {0, 0, 0, 0};

/// The product of two channels, each standing for 0 to 1.
constexpr uint8_t modulate(uint8_t a, uint8_t b)
{
    // Adding 127 rounds to the nearest value: 10 times 20 gives 327 / 255 = 1, where plain
    // division would give 0. A factor of 255 leaves the other channel unchanged.
    return static_cast<uint8_t>((a * b + 127) / 255);
}

constexpr Color operator*(Color x, Color y)
{
    return {modulate(x.r, y.r), modulate(x.g, y.g), modulate(x.b, y.b), modulate(x.a, y.a)};
}

/// Each `mix` gives exactly `to` at 1, and goes beyond its ends where the type allows.
constexpr float mix(float from, float to, float t)
{
    // The sum can miss `to` by a rounding error, hence the separate case. A `t` of 1.2 from 0 to
    // 10 gives 12.
    return t == 1 ? to : from + (to - from) * t;
}
constexpr Vec2 mix(Vec2 from, Vec2 to, float t)
{
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

constexpr uint8_t mix(uint8_t from, uint8_t to, float t)
{
    // Clamped because converting a float outside the range of the type is undefined. The fraction
    // is dropped: halfway from 0 to 255 is 127.
    return static_cast<uint8_t>(std::clamp(mix(static_cast<float>(from), static_cast<float>(to), t), 0.f, 255.f));
}

constexpr Color mix(Color from, Color to, float t)
{
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}
