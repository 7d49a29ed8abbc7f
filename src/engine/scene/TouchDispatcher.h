#pragma once

#include "engine/scene/Node.h"

/// Follows one finger from down to up. Nodes do not register: each new touch walks the scene from front to back.
class TouchDispatcher {
public:
    void press(Node& scene, Vec2 location);
    void move(Vec2 location);
    void release(Vec2 location);
    void cancel();

    static void wheel(Node& scene, Vec2 location, float notches);

private:
    void offer(const std::vector<Ref<Node>>& candidates);
    void alertScrollers(Node& claimant);
    Node& scrollerAlongDrag() const;
    void beginDrag(Ref<Node> taker);
    void tellClaimants(TouchPhase phase);

    Touch m_touch;
    bool m_dragging = false;
    std::vector<Ref<Node>> m_claimants;
    /// The scrolling views round the claimants, innermost first; during a drag, only the one that has it.
    std::vector<Ref<Node>> m_scrollers;
};
