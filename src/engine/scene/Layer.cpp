/*
 * Gives layers their size and turns the general touch calls of a node into the two families of
 * handlers, chosen by `m_touchMode`.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

Layer::Layer()
{
    // Read once: a later change of the design size does not resize the layer.
    Node::setSize(Director::shared().designSize());
}

TouchClaim Layer::claimTouch(const Touch& touch)
{
    if (m_touchMode == TouchMode::OneByOne)
        return onTouchBegan(touch) ? TouchClaim::Swallow : TouchClaim::Ignore;
    onTouchesBegan(touch);
    return TouchClaim::Share;
}

void Layer::followTouch(const Touch& touch, TouchPhase phase)
{
    // A layer disabled or removed in mid-touch hears no more of it, not even the cancellation.
    if (!isTouchEnabled() || !isOnStage())
        return;
    const bool single = m_touchMode == TouchMode::OneByOne;
    switch (phase) {
    case TouchPhase::Began: break;
    case TouchPhase::Moved: return single ? onTouchMoved(touch) : onTouchesMoved(touch);
    case TouchPhase::Ended: return single ? onTouchEnded(touch) : onTouchesEnded(touch);
    case TouchPhase::Cancelled: return single ? onTouchCancelled(touch) : onTouchesCancelled(touch);
    }
}

ColorLayer::ColorLayer(Color color)
{
    // `setColor` keeps the old opacity, so the alpha is set separately.
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas, const Brush& brush)
{
    canvas.fill(brush, Rect::of(size()));
}
