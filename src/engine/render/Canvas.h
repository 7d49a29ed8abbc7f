#pragma once

#include "engine/render/Atlas.h"

#include <array>
#include <span>
#include <vector>

enum class Blend : uint8_t { Normal, Additive };

/// How a node draws: from its own coordinates to pixels, and in which tint and opacity.
struct Brush {
    Affine transform;
    Color color;
    Blend blend = Blend::Normal;

    Brush tinted(Color tint) const { return {transform, color * tint, blend}; }
    Brush shifted(Vec2 by) const { return {transform * Affine::shift(by), color, blend}; }
};

/// One frame, recorded as batches of quads. It keeps its memory from frame to frame.
class Canvas {
public:
    struct Vertex {
        Vec2 pixel;
        /// Premultiplied. Additive light is a colour with an alpha of zero, so it needs no batch of its own.
        Color color;
        Vec2 uv;
    };

    struct Batch {
        const AtlasPage* page;
        Rect clip;
        size_t firstQuad;
        size_t quadCount;
    };

    using Corners = std::array<Vec2, 4>;

    /// More than the busiest screen needs, so that no frame has to grow the buffers.
    static constexpr size_t kReservedQuads = 8192;
    static constexpr size_t kReservedBatches = 128;

    /// Starts a frame that shows the whole design area, centred in a target of `pixels`.
    void begin(Size design, Size pixels);

    const Affine& designToPixels() const { return m_designToPixels; }
    float pixelsPerPoint() const { return m_designToPixels.xAxis.x; }

    /// `source` is in the texture's pixels, from its top-left corner; a negative width mirrors it.
    void draw(const Brush& brush, const Rect& target, const Texture& texture, const Rect& source);
    /// Any four corners, in order round the shape.
    void draw(const Brush& brush, const Corners& target, const Texture& texture, const Corners& source);
    void fill(const Brush& brush, const Rect& target);

    /// In pixels.
    const Rect& clip() const { return m_clip; }
    void setClip(const Rect& clip) { m_clip = clip; }

    std::span<const Vertex> vertices() const { return m_vertices; }
    std::span<const Batch> batches() const { return m_batches; }
    size_t quadCount() const { return m_vertices.size() / 4; }

private:
    Affine m_designToPixels;
    Rect m_clip;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
};

/// From design points, y up, to pixels, y down, with the design area as large as fits and centred.
Affine letterBox(Size design, Size pixels);
