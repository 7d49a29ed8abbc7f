#pragma once

#include "engine/action/Action.h"

#include <optional>
#include <vector>

/// Gives each frame's time to the running actions, in the order started, and then to the nodes that asked for updates.
/// Either may start or stop anything while it runs; what is started takes its first step in the next frame.
class Scheduler {
public:
    static Scheduler& shared();

    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    void advance(float dt);
    /// Destroys the actions that have ended or were stopped.
    void sweep();

private:
    friend class Node;

    struct Running {
        /// Null once the action has ended; it may still be on the stack then.
        Node* node;
        ActionPtr action;
        int tag;
        bool started = false;
        double elapsed = 0;
    };

    void start(Node& node, ActionPtr action, int tag);
    void stop(Node& node, std::optional<int> tag);
    void startUpdates(Node& node);
    void stopUpdates(Node& node);
    /// The node is being destroyed.
    void forget(Node& node);

    void step(size_t index, float dt);
    void finish(size_t index);

    float m_timeScale = 1;
    std::vector<Running> m_running;
    /// With holes, until the next sweep.
    std::vector<Node*> m_updating;
};
