#pragma once

#include <memory>

class Action;
class Node;

using ActionPtr = std::unique_ptr<Action>;

/// A change to a node over time. One run is `startWithTarget`, any number of `seek`s that end at the full duration,
/// and `stop`; a repeated action has many runs, so `startWithTarget` must set up everything afresh.
class Action {
public:
    /// An action of no duration is updated once, at 1.
    explicit Action(double seconds) : m_duration(seconds > 0 ? seconds : 0) {}
    virtual ~Action() = default;

    double duration() const { return m_duration; }

    virtual void startWithTarget(Node& target) { m_target = &target; }
    /// Seconds since the start; under an ease they may lie outside the duration.
    virtual void seek(double seconds) { update(m_duration > 0 ? static_cast<float>(seconds / m_duration) : 1); }
    /// `t` runs from 0 to exactly 1.
    virtual void update(float /*t*/) {}
    /// At the end, or when it is stopped early.
    virtual void stop() {}

    /// The action that undoes this one; null when there is none.
    virtual ActionPtr reverse() const { return nullptr; }

protected:
    Node& target() const { return *m_target; }
    /// Only for an action that runs by itself, not inside another.
    void setDuration(double seconds) { m_duration = seconds; }

private:
    double m_duration;
    Node* m_target = nullptr;
};
