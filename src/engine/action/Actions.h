#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

// The ready-made actions, named so that an animation reads as a sentence:
//
//     node->run(sequence(delay(1.5f), fadeOut(0.2f), hide()));
//
// Each starts from the value that its node has when its turn comes.

// At once

ActionPtr call(std::function<void()> function);
ActionPtr callWith(std::function<void(Node& target)> function);
ActionPtr appear();
ActionPtr hide();
ActionPtr place(Vec2 position);
/// What follows it at once in a sequence still runs.
ActionPtr removeSelf();

// Over time

ActionPtr delay(float seconds);
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
/// A cubic curve, with all points in the parent's coordinates.
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float x, float y);
/// Its reverse scales by the reciprocal.
ActionPtr scaleBy(float seconds, float factor);
/// Straight to that number of degrees, however many turns away it is.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, uint8_t opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);
/// Leaves the visibility as it found it.
ActionPtr blink(float seconds, int times);

// Of other actions; null ones are left out

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr repeat(int times, ActionPtr action);
ActionPtr forever(ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> actionList(Actions... actions)
{
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
ActionPtr sequence(ActionPtr first, More... more)
{
    return sequence(actionList(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr together(ActionPtr first, More... more)
{
    return together(actionList(std::move(first), std::move(more)...));
}

/// Those steps in sequence, for ever.
template <class... More>
ActionPtr forever(ActionPtr first, ActionPtr second, More... more)
{
    return forever(sequence(std::move(first), std::move(second), std::move(more)...));
}

// Eases: each ends exactly at 1

constexpr float kUsualElasticPeriod = 0.3f;

ActionPtr easeIn(float rate, ActionPtr action);
ActionPtr easeOut(float rate, ActionPtr action);
ActionPtr easeInOut(float rate, ActionPtr action);
ActionPtr elasticIn(float period, ActionPtr action);
ActionPtr elasticOut(float period, ActionPtr action);
ActionPtr backIn(ActionPtr action);
ActionPtr backOut(ActionPtr action);
ActionPtr backInOut(ActionPtr action);

/// The action behind `fadeTo`, for fades that reach further than their node.
class FadeTo : public Action {
public:
    FadeTo(float seconds, uint8_t opacity) : Action(seconds), m_to(opacity) {}

    void startWithTarget(Node& target) override;
    void update(float t) override;

private:
    uint8_t m_from = 0;
    uint8_t m_to;
};
