#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

// Both lists may grow under any call into an action or a node, so they are walked by index.

Scheduler& Scheduler::shared()
{
    static auto* scheduler = new Scheduler; // Never destroyed: it must outlive every node.
    return *scheduler;
}

void Scheduler::advance(float dt)
{
    dt *= m_timeScale;
    for (size_t index = 0, count = m_running.size(); index < count; ++index)
        step(index, dt);
    // NOLINTNEXTLINE(modernize-loop-convert): an update may lengthen the list.
    for (size_t index = 0, count = m_updating.size(); index < count; ++index)
        if (const Ref<Node> node = m_updating[index])
            node->update(dt);
    sweep();
}

void Scheduler::step(size_t index, float dt)
{
    const Ref<Node> node = m_running[index].node;
    if (!node || !node->isOnStage())
        return;

    Action& action = *m_running[index].action;
    if (!std::exchange(m_running[index].started, true))
        action.startWithTarget(*node);
    const double elapsed = m_running[index].elapsed += dt;
    action.seek(std::min(elapsed, action.duration()));
    if (elapsed >= action.duration() && m_running[index].node)
        finish(index);
}

void Scheduler::finish(size_t index)
{
    Running& running = m_running[index];
    --std::exchange(running.node, nullptr)->m_actionCount;
    if (running.started)
        running.action->stop();
}

void Scheduler::sweep()
{
    // An action may hold the last reference to a node, whose destructor comes back here.
    for (size_t index = 0; index < m_running.size(); ++index) // NOLINT(modernize-loop-convert)
        if (!m_running[index].node)
            m_running[index].action.reset();
    std::erase_if(m_running, [](const Running& running) { return !running.action; });
    std::erase(m_updating, nullptr);
}

void Scheduler::start(Node& node, ActionPtr action, int tag)
{
    ++node.m_actionCount;
    m_running.push_back({&node, std::move(action), tag});
}

void Scheduler::stop(Node& node, std::optional<int> tag)
{
    for (size_t index = 0; index < m_running.size() && node.m_actionCount > 0; ++index)
        if (m_running[index].node == &node && (!tag || m_running[index].tag == *tag))
            finish(index);
}

void Scheduler::startUpdates(Node& node)
{
    m_updating.push_back(&node);
}

void Scheduler::stopUpdates(Node& node)
{
    std::ranges::replace(m_updating, &node, nullptr);
}

void Scheduler::forget(Node& node)
{
    if (node.m_updating)
        stopUpdates(node);
    if (node.m_actionCount > 0)
        for (Running& running : m_running)
            if (running.node == &node)
                running.node = nullptr;
}
