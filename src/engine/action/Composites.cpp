/*
 * Combines actions into one that runs them in order, side by side or again and again. Each member
 * sits in an Inner, which tracks whether it is waiting, running or ended, so that a group can seek
 * all members on every frame and still start and stop each once a run. The groups differ only in
 * the time they pass on: Sequence what earlier steps left over, Together the same time to all,
 * Repeat the time within the current lap. The factories drop null actions and work out the total
 * duration.
 */
#include "engine/action/Actions.h"

#include <limits>
#include <utility>

namespace {

// Serves as a number of laps, as a duration, and as a time that lies past every finite end.
constexpr double kEndless = std::numeric_limits<double>::infinity();

/// An action inside another: it is started on its first seek, and reaches its end exactly once.
class Inner {
public:
    explicit Inner(ActionPtr action) : m_action(std::move(action)) {}

    double duration() const { return m_action->duration(); }
    // Only marks the action for a fresh start at its next seek; it does not stop one that is
    // running.
    void rewind() { m_state = State::Waiting; }

    /// True once it has ended.
    bool seek(Node& target, double seconds)
    {
        if (m_state == State::Ended)
            return true;
        if (std::exchange(m_state, State::Running) == State::Waiting)
            m_action->startWithTarget(target);

        // The last seek gets the exact duration, however late the frame, so that update sees
        // exactly 1.
        const bool ends = seconds >= duration();
        // Under an ease the time can be negative. An action of no duration would take such a seek
        // as its one update at 1, so it has to wait for time 0.
        if (ends || duration() > 0)
            m_action->seek(ends ? duration() : seconds);
        if (ends)
            stop();
        return ends;
    }

    /// Beyond its end, without ending it.
    void overshoot(Node& target, double seconds)
    {
        // An action without length ends in this seek, and the check below then leaves it alone.
        if (m_state == State::Waiting)
            seek(target, 0);
        if (m_state == State::Running)
            m_action->seek(seconds);
    }

    void stop()
    {
        // A waiting action has no target yet, so its stop must not be called.
        if (m_state != State::Running)
            return;
        // Set before the call, so that a stop that leads back here does nothing.
        m_state = State::Ended;
        m_action->stop();
    }

private:
    enum class State { Waiting, Running, Ended };

    ActionPtr m_action;
    State m_state = State::Waiting;
};

class Group : public Action {
public:
    Group(double seconds, std::vector<ActionPtr> actions) : Action(seconds)
    {
        for (ActionPtr& action : actions)
            m_members.emplace_back(std::move(action));
    }

    void startWithTarget(Node& node) override
    {
        Action::startWithTarget(node);
        // Members are not started here but at their first seek, so a second move begins where the
        // first one left the node.
        std::ranges::for_each(m_members, &Inner::rewind);
    }

    void stop() override { std::ranges::for_each(m_members, &Inner::stop); }

protected:
    /// Rounding must not keep the last member from its end.
    double settled(double seconds) const { return seconds >= duration() ? kEndless : seconds; }

    std::vector<Inner> m_members;
};

class Sequence final : public Group {
public:
    using Group::Group;

    void seek(double seconds) override
    {
        seconds = settled(seconds);
        // Steps of 1, 0 and 2 seconds at 1.5: the first ends and leaves 0.5, the second ends and
        // leaves 0.5, the third is sought at 0.5. Steps that ended earlier still take off their
        // duration.
        for (Inner& step : m_members) {
            if (!step.seek(target(), seconds))
                return;
            seconds -= step.duration();
        }
    }
};

class Together final : public Group {
public:
    using Group::Group;

    void seek(double seconds) override
    {
        // Only the longest parts may run past the end; shorter ones stay at theirs. With parts of
        // 1 and 2 seconds at 2.1, the first ends at 1 and the second is sought at 2.1.
        for (Inner& part : m_members)
            if (seconds > duration() && part.duration() == duration())
                part.overshoot(target(), seconds); // An ease will bring it back.
            else
                part.seek(target(), seconds);
    }
};

// Holds one member and rewinds it after each lap. The constructor treats endless laps apart
// because infinity times a lap of 0 seconds is not a number.
class Repeat final : public Group {
public:
    /// `lap` holds one action.
    Repeat(double laps, double lapSeconds, std::vector<ActionPtr> lap)
        : Group(laps == kEndless ? kEndless : laps * lapSeconds, std::move(lap)), m_laps(laps)
    {
    }

    void startWithTarget(Node& node) override
    {
        Group::startWithTarget(node);
        m_lapsDone = 0;
        m_stopped = false;
    }

    void seek(double seconds) override
    {
        Inner& lap = m_members.front();
        // A late frame catches up on several laps: with laps of 2 seconds, 5 ends two of them and
        // seeks the third at 1. With zero laps or fewer the action is never started.
        while (!m_stopped && m_lapsDone < m_laps &&
               lap.seek(target(), settled(seconds) - m_lapsDone * lap.duration())) {
            ++m_lapsDone;
            lap.rewind();
            // A lap of no length uses up no time, so without this return the loop would not end.
            if (lap.duration() == 0 && m_laps == kEndless)
                return; // Once a frame.
        }
    }

    void stop() override
    {
        // The lap's own function may stop this action in the middle of a seek; the flag keeps the
        // loop from starting another lap.
        m_stopped = true;
        Group::stop();
    }

private:
    double m_laps;
    double m_lapsDone = 0;
    bool m_stopped = false;
};

ActionPtr repeated(double laps, ActionPtr action)
{
    if (!action)
        return nullptr;
    // Read before the action is moved into the list.
    const double lapSeconds = action->duration();
    return std::make_unique<Repeat>(laps, lapSeconds, actionList(std::move(action)));
}

} // namespace

ActionPtr sequence(std::vector<ActionPtr> steps)
{
    // Must come first, since the loop below asks each step for its duration.
    std::erase(steps, nullptr);
    double seconds = 0;
    for (const ActionPtr& step : steps)
        seconds += step->duration();
    return std::make_unique<Sequence>(seconds, std::move(steps));
}

ActionPtr together(std::vector<ActionPtr> parts)
{
    std::erase(parts, nullptr);
    double seconds = 0;
    for (const ActionPtr& part : parts)
        seconds = std::max(seconds, part->duration());
    return std::make_unique<Together>(seconds, std::move(parts));
}

ActionPtr repeat(int times, ActionPtr action)
{
    return repeated(times, std::move(action));
}

ActionPtr forever(ActionPtr action)
{
    return repeated(kEndless, std::move(action));
}
