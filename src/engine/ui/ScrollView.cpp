/*
 * Moves a content node inside a clipped view. `m_offset` is the distance scrolled from the start,
 * and `placeContent` turns it into a position. `m_motion` decides what `update` does each frame:
 * touches set it to held or coasting, `scrollToEnd` to steady and `jumpTo` to still. Ends are
 * reported by `scrollBy` alone; `jumpTo` is silent and allows the same end to be reported again.
 */
#include "engine/ui/ScrollView.h"

namespace {

/// Decay rates, each per second.
constexpr float kFriction = 2.6f;
// A speed falls by exp(-rate * seconds), so beyond an end about 5% is left after a tenth of a
// second.
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpringBack = 12;
constexpr float kVelocitySmoothing = 30;

/// Points a second.
constexpr float kRestingSpeed = 12;
// Pressing content that coasts faster than this counts as catching it, not as a tap.
constexpr float kFlyingSpeed = 300;
constexpr float kTopSpeed = 6000;

/// The share of a pull beyond an end that the content follows.
constexpr float kGiveBeyondEnd = 0.4f;
constexpr float kPointsPerNotch = 96;

} // namespace

class ScrollView::Content final : public Node {
public:
    std::span<const Ref<Node>> childrenInView() const override
    {
        // Lets the view, and through the virtual call a derived view, choose which children are in
        // sight.
        return parent() ? static_cast<const ScrollView*>(parent())->contentInView() : children();
    }
};

ScrollView::ScrollView() : m_content(makeNode<Content>())
{
    addChild(m_content);
    setClipping(true);
    Node::setTouchEnabled(true);
    scheduleUpdate();
}

// The copy gets an empty content node of its own; neither children nor listener come along.
ScrollView::ScrollView(const ScrollView& original)
    : Widget(original), m_content(makeNode<Content>()), m_axis(original.m_axis),
      m_contentLength(original.m_contentLength), m_bounces(original.m_bounces),
      m_cullingMargin(original.m_cullingMargin)
{
    addChild(m_content);
    // Asked of the original, because a virtual call on an object under construction would not
    // reach the version of a derived class such as `ListView`.
    m_content->setPosition(original.contentOrigin());
}

void ScrollView::setAxis(Axis axis)
{
    m_axis = axis;
    jumpTo(0);
}

void ScrollView::setSize(Size size)
{
    Widget::setSize(size);
    // Stops any motion and brings the offset into the range that the new size allows.
    jumpTo(m_offset);
}

void ScrollView::setContentLength(float length)
{
    // Clamps only when the content shrinks, so growth does not cut short a pull beyond the end.
    // The motion goes on either way.
    if (std::exchange(m_contentLength, length) > length)
        m_offset = clamped(m_offset);
    // The end has moved away, so arriving there is news again.
    if (m_offset < maxOffset())
        m_reportedEnd.reset();
    placeContent();
}

void ScrollView::jumpTo(float offset)
{
    m_motion = Motion::Still;
    m_velocity = 0;
    m_offset = clamped(offset);
    m_reportedEnd.reset();
    placeContent();
}

void ScrollView::scrollToEnd(float seconds)
{
    m_motion = Motion::Steady;
    // 600 points in 2 seconds gives 300 a second. The lower limits prevent a division by zero and
    // keep the view moving if it is already at the end.
    m_velocity = std::max((maxOffset() - m_offset) / std::max(seconds, 0.001f), kRestingSpeed);
}

Vec2 ScrollView::contentOrigin() const
{
    // Offset 0 shows the top: a content of 1000 in a view of 400 starts at y = -600. Content
    // shorter than the view starts at 0.
    return m_axis == Axis::Vertical ? Vec2{0, size().height - std::max(m_contentLength, viewLength())} : Vec2{};
}

void ScrollView::placeContent()
{
    m_content->setPosition(contentOrigin() + (m_axis == Axis::Vertical ? Vec2{0, m_offset} : Vec2{-m_offset, 0}));
}

std::span<const Ref<Node>> ScrollView::contentInView() const
{
    // The view's rectangle in the content's coordinates, with the margin added.
    const Rect view = Affine::shift(-m_content->position()).bounds(Rect::of(size())).widened(m_cullingMargin);
    const auto outside = [&view](const Node* child) {
        return !child->toParent().bounds(Rect::of(child->size())).touches(view);
    };

    std::span<const Ref<Node>> children = m_content->children();
    // Trims from both ends only, since the result must be one unbroken run; a child out of sight
    // between two visible ones stays in it.
    while (!children.empty() && outside(children.front()))
        children = children.subspan(1);
    while (!children.empty() && outside(children.back()))
        children = children.first(children.size() - 1);
    return children;
}

void ScrollView::scrollBy(float distance)
{
    // Only a held or coasting view may pass its ends, and only if it bounces.
    m_offset = m_bounces && m_motion != Motion::Steady && m_motion != Motion::Still ? m_offset + distance
                                                                                    : clamped(m_offset + distance);
    placeContent();

    const bool vertical = m_axis == Axis::Vertical;
    std::optional<Event> end;
    if (distance > 0 && m_offset >= maxOffset())
        end = vertical ? Event::Bottom : Event::Right;
    else if (distance < 0 && m_offset <= 0)
        end = vertical ? Event::Top : Event::Left;
    else if (m_offset != clamped(m_offset) || distance == 0)
        return; // Still at the end that was reported.

    // Reports an end once on arrival. Moving back inside the range stores an empty value, which
    // makes the next arrival count again.
    if (std::exchange(m_reportedEnd, end) != end && end)
        notify(m_scrollListener, *this, *end);
}

void ScrollView::update(float dt)
{
    // The held case divides by `dt`.
    if (dt <= 0)
        return;
    switch (m_motion) {
    case Motion::Still: break;
    case Motion::Held:
        // The exponential makes the smoothing independent of the frame rate. Taking the dragged
        // distance out each frame lets the speed fade under a resting finger, so a release after a
        // pause does not fling.
        m_velocity = mix(std::exchange(m_draggedThisFrame, 0) / dt, m_velocity, std::exp(-kVelocitySmoothing * dt));
        break;
    case Motion::Coasting: coast(dt); break;
    case Motion::Steady:
        // Set before `scrollBy`, so that a motion started by its listener is not overwritten.
        if (m_offset + m_velocity * dt >= maxOffset())
            m_motion = Motion::Still;
        scrollBy(m_velocity * dt);
        break;
    }
}

void ScrollView::coast(float dt)
{
    const float beyond = m_offset - clamped(m_offset);
    m_velocity *= std::exp(-(beyond != 0 ? kFrictionBeyondEnd : kFriction) * dt);
    // Closes a share of the excess: at 60 frames a second about 18%, so 50 points beyond shrink by
    // 9.
    m_offset -= beyond * (1 - std::exp(-kSpringBack * dt));

    // Rests only when slow and less than a point outside; `jumpTo` then removes the remainder.
    if (std::abs(m_velocity) < kRestingSpeed && std::abs(beyond) < 1)
        jumpTo(m_offset);
    else
        scrollBy(m_velocity * dt);
}

void ScrollView::pressed(const Touch& /*touch*/, Node& /*claimant*/)
{
    const bool pinned = m_offset <= 0 || m_offset >= maxOffset();
    // Must be read before the motion changes to held. Content at or beyond an end does not count
    // as caught, so a tap there still works.
    m_touchScrolled = m_motion == Motion::Coasting && std::abs(m_velocity) > kFlyingSpeed && !pinned;
    m_motion = Motion::Held;
    m_velocity = m_draggedThisFrame = 0;
    m_reportedEnd.reset();
}

void ScrollView::dragged(const Touch& touch)
{
    // Measured in local coordinates, so the content keeps up with the finger in a scaled or
    // rotated view.
    const Vec2 way = toLocal(touch.location) - toLocal(touch.previous);
    const float distance = m_axis == Axis::Vertical ? way.y : -way.x;
    m_touchScrolled = true;
    // A transform that cannot be inverted, as with a scale of 0, may give such a distance, and
    // adding it would ruin the offset for good.
    if (!std::isfinite(distance))
        return;
    m_motion = Motion::Held;
    m_draggedThisFrame += distance;
    // Beyond an end, a pull of 50 moves the content by 20, while the speed is still taken from the
    // full distance.
    scrollBy(m_offset != clamped(m_offset) ? distance * kGiveBeyondEnd : distance);
}

void ScrollView::released(const Touch& /*touch*/)
{
    m_motion = Motion::Coasting;
    m_velocity = std::clamp(m_velocity, -kTopSpeed, kTopSpeed);
}

void ScrollView::abandoned()
{
    // Coasting without speed, not still, so that content pulled beyond an end springs back.
    m_motion = Motion::Coasting;
    m_velocity = 0;
}

bool ScrollView::wheeled(float notches)
{
    // Ends any motion first; `scrollBy` then clamps, so the wheel never passes an end.
    jumpTo(m_offset);
    scrollBy(-notches * kPointsPerNotch);
    return true;
}

void ScrollView::dropListeners()
{
    Widget::dropListeners();
    m_scrollListener = nullptr;
}
