#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

#include <functional>

/// Runs one property from the value that it has at the start to the one that `EndOf` makes of that.
template <class Get, class Set, class EndOf>
class Tween : public Action {
public:
    Tween(float seconds, Get get, Set set, EndOf endOf) : Action(seconds), m_get(get), m_set(set), m_endOf(endOf) {}

    void startWithTarget(Node& node) override
    {
        Action::startWithTarget(node);
        m_from = std::invoke(m_get, node);
    }

    void update(float t) override { std::invoke(m_set, target(), mix(m_from, m_endOf(m_from), t)); }

private:
    Get m_get;
    Set m_set;
    EndOf m_endOf;
    std::invoke_result_t<Get, Node&> m_from = {};
};

template <class Get, class Set, class EndOf>
ActionPtr tween(float seconds, Get get, Set set, EndOf endOf)
{
    return std::make_unique<Tween<Get, Set, EndOf>>(seconds, get, set, endOf);
}

template <class Value, class Get, class Set>
ActionPtr tweenTo(float seconds, Value end, Get get, Set set)
{
    return tween(seconds, get, set, [end](Value) { return end; });
}
