/*
 * Gives a scene node its look, its touches and a way to be copied. A touch is first taken by
 * `claimTouch` and then passed to `followTouch` as it moves and ends; both store it before they
 * call out, so that a listener can read it from the sender. Being disabled is checked up the chain
 * of parents at each step, so it also takes effect in the middle of a touch.
 */
#include "engine/ui/Widget.h"

Widget::Widget()
{
    setAnchor({0.5f, 0.5f});
    setCascadeOpacity(true);
}

Widget::Widget(const Widget& original)
    : Node(original), m_skin(original.m_skin), m_fill(original.m_fill), m_bright(original.m_bright),
      m_enabled(original.m_enabled), m_swallowsTouches(original.m_swallowsTouches)
{
}

Widget* Widget::clone() const
{
    Widget* copy = cloneAlone();
    // Going through `childHolder` on both sides puts the copies into the holder that the new
    // widget made for itself. Plain nodes are left out, as only widgets can be cloned.
    for (const Node* child : const_cast<Widget*>(this)->childHolder().children())
        if (const auto* widget = dynamic_cast<const Widget*>(child))
            copy->childHolder().addChild(widget->clone());
    return copy;
}

void Widget::AddExtraData(const std::string& name, std::unique_ptr<ExtraData> value)
{
    m_extraData[name] = std::move(value);
}

ExtraData* Widget::GetExtraData(const std::string& name) const
{
    const auto entry = m_extraData.find(name);
    return entry != m_extraData.end() ? entry->second.get() : nullptr;
}

bool Widget::takesTouches() const
{
    for (const Node* node = this; node; node = node->parent())
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->m_enabled)
            return false;
    return isTouchEnabled() && isShowing();
}

TouchClaim Widget::claimTouch(const Touch& touch)
{
    if (!hitTest(touch.location) || !takesTouches())
        return TouchClaim::Ignore;
    m_touch = touch;
    m_pressed = true;
    notify(m_touchListener, *this, TouchPhase::Began);
    return m_swallowsTouches ? TouchClaim::Swallow : TouchClaim::Share;
}

void Widget::followTouch(const Touch& touch, TouchPhase phase)
{
    // Cleared before the check, so that a widget disabled or hidden under a finger does not stay
    // pressed. Its listener then hears no more of that touch.
    m_pressed = false;
    if (!takesTouches())
        return;

    m_touch = touch;
    // A finger that has not moved is still on the widget, even if the widget has.
    const bool onWidget = touch.location == touch.start || hitTest(touch.location);
    // A move is reported even when the finger has strayed off, with the pressed look gone until it
    // returns.
    if (phase == TouchPhase::Moved)
        m_pressed = onWidget;
    else if (phase == TouchPhase::Ended && onWidget)
        tapped();
    else
        phase = TouchPhase::Cancelled;
    notify(m_touchListener, *this, phase);
}

void Widget::draw(Canvas& canvas, const Brush& brush)
{
    if (m_fill.a > 0)
        canvas.fill(brush.tinted(m_fill), Rect::of(size()));
    m_skin.draw(canvas, brush, size());
}

void ImageView::setTexture(const Texture* texture)
{
    setSkin({.texture = texture});
    setSize(skin().naturalSize());
}
