/*
 * Builds the ready-made actions on a single node. Changes from a starting value to an end value go
 * through the tween helpers, while steps that happen at once wrap a function in an action of no
 * duration. The classes here compute their values themselves: a curve, a relative scale and a
 * blink. What depends on the node is read in startWithTarget, not in the factory, so an action can
 * be built long before its turn comes.
 */
#include "engine/action/Actions.h"

#include "engine/action/Tween.h"
#include "engine/scene/Node.h"

namespace {

class Call final : public Action {
public:
    // With a duration of 0, Action::seek goes straight to update at 1, so one seek means one call
    // of the function.
    explicit Call(std::function<void(Node&)> function) : Action(0), m_function(std::move(function)) {}

    void update(float /*t*/) override { m_function(target()); }

private:
    std::function<void(Node&)> m_function;
};

class BezierTo final : public Action {
public:
    BezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
        : Action(seconds), m_control1(control1), m_control2(control2), m_end(end)
    {
    }

    void startWithTarget(Node& node) override
    {
        Action::startWithTarget(node);
        m_start = node.position();
    }

    void update(float t) override
    {
        const Vec2 middle = mix(m_control1, m_control2, t);
        // Repeated mixing yields the cubic curve: three points on the control lines, then two
        // between those, then one. For x values of 0, 0, 8 and 8 at t = 0.5 these are 0, 4, 8,
        // then 2, 6, then 4.
        target().setPosition(
            mix(mix(mix(m_start, m_control1, t), middle, t), mix(middle, mix(m_control2, m_end, t), t), t));
    }

private:
    Vec2 m_start, m_control1, m_control2, m_end;
};

class ScaleBy final : public Action {
public:
    ScaleBy(float seconds, float factor) : Action(seconds), m_factor(factor) {}

    void startWithTarget(Node& node) override
    {
        Action::startWithTarget(node);
        m_from = node.scale();
    }

    // The factor grows from 1, not the scale itself: from a scale of 2 with factor 3, halfway
    // gives 2 * 2 = 4 and the end gives 6.
    void update(float t) override { target().setScale(m_from * mix(1.f, m_factor, t)); }
    // Started at the scale reached, the reciprocal leads back: 6 * 1/3 = 2. This needs a factor
    // other than 0.
    ActionPtr reverse() const override { return scaleBy(static_cast<float>(duration()), 1 / m_factor); }

private:
    float m_factor;
    Vec2 m_from;
};

class Blink final : public Action {
public:
    Blink(float seconds, int times) : Action(seconds), m_times(static_cast<float>(times)) {}

    void startWithTarget(Node& node) override
    {
        Action::startWithTarget(node);
        m_wasVisible = node.isVisible();
    }

    // Each blink is hidden for its first half and shown for its second. Two blinks in 4 seconds
    // hide the node during the first and third second.
    void update(float t) override { target().setVisible(std::fmod(t * m_times, 1.f) > 0.5f); }
    // At t = 1 the remainder is 0, which leaves the node hidden, so the visibility found at the
    // start has to be put back.
    void stop() override { target().setVisible(m_wasVisible); }

private:
    float m_times;
    bool m_wasVisible = true;
};

} // namespace

ActionPtr call(std::function<void()> function)
{
    return callWith([function = std::move(function)](Node&) { function(); });
}

ActionPtr callWith(std::function<void(Node&)> function)
{
    return std::make_unique<Call>(std::move(function));
}

ActionPtr appear()
{
    return callWith([](Node& node) { node.setVisible(true); });
}

ActionPtr hide()
{
    return callWith([](Node& node) { node.setVisible(false); });
}

ActionPtr place(Vec2 position)
{
    // Having no duration, the move is updated once at 1 and so lands on the position directly.
    return moveTo(0, position);
}

ActionPtr removeSelf()
{
    return callWith(&Node::removeFromParent);
}

ActionPtr delay(float seconds)
{
    // The base class updates nothing; only its duration counts.
    return std::make_unique<Action>(seconds);
}

ActionPtr moveTo(float seconds, Vec2 position)
{
    return tweenTo(seconds, position, &Node::position, &Node::setPosition);
}

ActionPtr moveBy(float seconds, Vec2 offset)
{
    // The end is worked out from the position found at the start, so runs add up: three moves by
    // 10 carry the node 30.
    return tween(seconds, &Node::position, &Node::setPosition, [offset](Vec2 from) { return from + offset; });
}

ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return std::make_unique<BezierTo>(seconds, control1, control2, end);
}

ActionPtr scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float x, float y)
{
    return tweenTo(seconds, Vec2{x, y}, &Node::scale, [](Node& node, Vec2 scale) { node.setScale(scale); });
}

ActionPtr scaleBy(float seconds, float factor)
{
    return std::make_unique<ScaleBy>(seconds, factor);
}

ActionPtr rotateTo(float seconds, float degrees)
{
    return tweenTo(seconds, degrees, &Node::rotation, &Node::setRotation);
}

ActionPtr rotateBy(float seconds, float degrees)
{
    return tween(seconds, &Node::rotation, &Node::setRotation, [degrees](float from) { return from + degrees; });
}

ActionPtr fadeTo(float seconds, uint8_t opacity)
{
    return std::make_unique<FadeTo>(seconds, opacity);
}

ActionPtr fadeIn(float seconds)
{
    // Starts from the current opacity, not from 0, so a node that is already opaque shows no
    // change.
    return fadeTo(seconds, kOpaque);
}

ActionPtr fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

ActionPtr tintTo(float seconds, Color color)
{
    return tweenTo(seconds, color, &Node::color, &Node::setColor);
}

ActionPtr blink(float seconds, int times)
{
    return std::make_unique<Blink>(seconds, times);
}

// Reads the opacity anew for each run. A repeated fade therefore begins its second run at m_to and
// changes nothing unless the opacity was altered in between.
void FadeTo::startWithTarget(Node& node)
{
    Action::startWithTarget(node);
    m_from = node.opacity();
}

void FadeTo::update(float t)
{
    target().setOpacity(mix(m_from, m_to, t));
}
