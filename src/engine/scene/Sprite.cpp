/*
 * Draws a rectangle of a texture as a node, either whole or as a sweep round its centre. Setting a
 * texture resets the rectangle to the entire picture, and setting the rectangle sets the node's
 * size, so a partial rectangle has to be set after the texture. Rectangles count y downwards in
 * the picture while nodes count it upwards, so both draw methods flip y.
 */
#include "engine/scene/Sprite.h"

#include "engine/action/Tween.h"
#include "engine/render/Canvas.h"

Sprite::Sprite(const Texture* texture)
{
    setAnchor({0.5f, 0.5f});
    setTexture(texture);
}

Sprite* Sprite::create(std::string_view file)
{
    const Texture* texture = TextureCache::get(file);
    return texture ? makeNode<Sprite>(texture) : nullptr;
}

void Sprite::setTexture(const Texture* texture)
{
    m_texture = texture;
    setTextureRect(texture ? texture->whole() : Rect{});
}

void Sprite::setTextureRect(const Rect& rect)
{
    m_textureRect = rect;
    Node::setSize(rect.size());
}

void Sprite::draw(Canvas& canvas, const Brush& brush)
{
    if (!m_texture)
        return;
    const Rect source = m_textureRect.intersection(m_texture->whole()); // Its neighbours on the page must not show.
    if (source.isEmpty())
        return;

    // What was clipped away stays an empty gap: with a rectangle 50 high at y 0 on a picture 40
    // high, target.y is 10.
    Rect target = {source.x - m_textureRect.x, m_textureRect.maxY() - source.maxY(), source.width, source.height};
    if (m_mirrored)
        target = {m_textureRect.width - target.x, target.y, -target.width, target.height};
    canvas.draw(brush, target, *m_texture, source);
}

ActionPtr ProgressRing::fillTo(float seconds, float percent)
{
    return tweenTo(
        seconds, percent, [](Node& ring) { return static_cast<ProgressRing&>(ring).percent(); },
        [](Node& ring, float value) { static_cast<ProgressRing&>(ring).setPercent(value); });
}

void ProgressRing::draw(Canvas& canvas, const Brush& brush)
{
    // Within an eighth of the turn, the hand's tip runs along one straight edge of the picture.
    constexpr int kEighths = 8;
    constexpr float kEighth = 360.f / kEighths;
    if (!texture())
        return;

    const Vec2 center = size().center();
    const auto tip = [&](float degrees) {
        const Vec2 hand = {std::sin(radians(m_reversed ? -degrees : degrees)), std::cos(radians(degrees))};
        // Dividing by the longer component pushes the tip from the circle out to the picture's
        // edge; at 45 degrees it lands exactly on the corner.
        return center + hand * center * (1 / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    const auto texel = [&](Vec2 point) { return textureRect().origin() + Vec2{point.x, size().height - point.y}; };

    const float swept = 360 * m_percent / 100;
    // At 30 percent the sweep is 108 degrees: two full eighths, then one from 90 to 108.
    for (int eighth = 0; static_cast<float>(eighth) * kEighth < swept; ++eighth) {
        const float start = static_cast<float>(eighth) * kEighth;
        const Vec2 from = tip(start);
        const Vec2 to = tip(std::min(start + kEighth, swept));
        canvas.draw(brush, Canvas::Corners{center, from, to, to}, *texture(),
                    Canvas::Corners{texel(center), texel(from), texel(to), texel(to)});
    }
}
