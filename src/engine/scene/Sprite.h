#pragma once

#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

/// A picture, or a part of one, anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(const Texture* texture = nullptr);

    /// Shows nothing, and has no size.
    static Sprite* create() { return makeNode<Sprite>(); }
    /// Null when the picture does not load.
    static Sprite* create(std::string_view file);

    const Texture* texture() const { return m_texture; }
    /// Shows all of it.
    void setTexture(const Texture* texture);

    /// In pixels from the picture's top-left corner; the sprite takes its size. Beyond the picture it is transparent.
    const Rect& textureRect() const { return m_textureRect; }
    void setTextureRect(const Rect& rect);

    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored) { m_mirrored = mirrored; }

protected:
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    const Texture* m_texture = nullptr;
    Rect m_textureRect;
    bool m_mirrored = false;
};

/// A parent for sprites or particles that are cut from one picture, and so draw as one batch.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(std::string_view file) : m_texture(TextureCache::get(file)) {}
    static SpriteBatch* create(std::string_view file) { return makeNode<SpriteBatch>(file); }

    const Texture* texture() const { return m_texture; }

private:
    const Texture* m_texture;
};

/// A picture that is uncovered like the sweep of a clock's hand, from twelve o'clock.
class ProgressRing : public Sprite {
public:
    using Sprite::Sprite;
    static ProgressRing* create(std::string_view file) { return makeNode<ProgressRing>(TextureCache::get(file)); }

    float percent() const { return m_percent; }
    void setPercent(float percent) { m_percent = std::clamp(percent, 0.f, 100.f); }
    /// Anticlockwise.
    void setReversed(bool reversed) { m_reversed = reversed; }

    /// For a `ProgressRing` only.
    static ActionPtr fillTo(float seconds, float percent);

protected:
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    float m_percent = 0;
    bool m_reversed = false;
};
