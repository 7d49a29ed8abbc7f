/*
 * Walks the running scene once, in the constructor, and notes the layouts that show and the
 * widgets that take touches, front to back. The first widget that fills the screen then marks
 * where the uncovered ones end. The queries read these results and do not look at the scene again.
 */
#include "Glance.h"

#include "app/GmApplication.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

bool isLayout(const Node& node)
{
    return node.name().starts_with("eJson_") || node.name().starts_with("eJosn_");
}

bool fillsScreen(const Node* node)
{
    const Size size = node->size();
    return size.width >= GmApplication::kDesignSize.width && size.height >= GmApplication::kDesignSize.height;
}

} // namespace

Glance::Glance()
{
    if (Node* scene = Director::shared().runningScene())
        lookAt(*scene);
    const auto cover = std::ranges::find_if(m_touchables, fillsScreen);
    // The cover can itself be touched, so it counts as uncovered: at index 3 it gives 4. With no
    // cover the index is the size, and nothing is added.
    m_uncovered = static_cast<size_t>(cover - m_touchables.begin()) + (cover != m_touchables.end());
}

void Glance::lookAt(Node& node)
{
    if (!node.isVisible())
        return;
    if (isLayout(node))
        m_layouts.insert(node.name());
    // The last child comes first, and the node after its children, which gives the order from
    // front to back.
    const std::span<const Ref<Node>> children = node.childrenInView();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        lookAt(**child);
    // A widget whose center is off the screen is left out, since taps go to the center.
    if (node.isTouchEnabled() && !dynamic_cast<Layer*>(&node) &&
        Rect::of(GmApplication::kDesignSize).contains(node.worldCenter()))
        m_touchables.push_back(&node);
}

Node* Glance::uncovered(std::string_view name) const
{
    const auto found = std::ranges::find(uncovered(), name, &Node::name);
    return found != uncovered().end() ? *found : nullptr;
}

std::string_view Glance::front() const
{
    // Climbs from the frontmost widget, so the innermost layout around it wins.
    for (const Node* node = m_touchables.empty() ? nullptr : m_touchables.front(); node; node = node->parent())
        if (isLayout(*node))
            return node->name();
    return {};
}
