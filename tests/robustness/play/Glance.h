#pragma once

#include "engine/scene/Node.h"

#include <set>

/// One look at the screen, with a player's eyes. It holds no node, so it is good until the next frame.
class Glance {
public:
    Glance();

    /// Everything on screen that takes touches, front to back.
    std::span<Node* const> touchables() const { return m_touchables; }
    /// Those of them that no pop-up covers.
    std::span<Node* const> uncovered() const { return touchables().first(m_uncovered); }
    /// The frontmost of that name among the uncovered; null when there is none.
    Node* uncovered(std::string_view name) const;

    /// The name of the layout that has the frontmost widget to touch; empty when none has.
    std::string_view front() const;
    /// The names of the layouts that show.
    const std::set<std::string>& layouts() const { return m_layouts; }

private:
    void lookAt(Node& node);

    std::vector<Node*> m_touchables;
    size_t m_uncovered = 0;
    std::set<std::string> m_layouts;
};
