/*
 * Walks widget trees to switch visibility, colour or opacity, with `childrenOf` turning a null
 * node into an empty list so that loops and recursion end by themselves.
 */
#include "framework/ui/GmWidgetUtil.h"

#include "engine/ui/Handle.h"
#include "engine/ui/Widget.h"
#include "framework/text/Format.h"

namespace {

constexpr int kLeagueCount = 5;
constexpr int kFirstLeagueScore = 5000;
constexpr int kScoresInALeague = 1000;

std::span<const Ref<Node>> childrenOf(const Node* node)
{
    return node ? node->children() : std::span<const Ref<Node>>();
}

} // namespace

void GmWidgetUtil::UpdateLadderMark(Node* mark, int ladderScore)
{
    // A score of 7300 gives league 3. Anything below 6000 gives 1, and the cap below holds 10000
    // and more at 5.
    const int league = (std::max(ladderScore, kFirstLeagueScore) - kFirstLeagueScore) / kScoresInALeague + 1;
    ShowNumbered(mark, "%d_league", kLeagueCount, std::min(league, kLeagueCount));
}

void GmWidgetUtil::ShowNumbered(Node* parent, const char* pattern, int count, int shown)
{
    for (int number = 1; number <= count; ++number)
        find<Node>(parent, format(pattern, number)).visible(number == shown);
}

void GmWidgetUtil::ShowWidgetChild(Node* widget, bool show)
{
    for (Node* child : childrenOf(widget))
        Handle(dynamic_cast<Widget*>(child)).visible(show);
}

void GmWidgetUtil::ShowOnlyChild(Node* parent, int index)
{
    // The index counts down to zero at the chosen child. A negative index, or one past the end,
    // hides them all.
    for (Node* child : childrenOf(parent))
        child->setVisible(index-- == 0);
}

void GmWidgetUtil::RemoveNamed(Node* parent, std::string_view name)
{
    findIfPresent(parent, name).remove();
}

void GmWidgetUtil::FollowParentTintColor(Node* widget)
{
    // A child that is no widget casts to null, so the colour does not reach widgets below it.
    for (Node* child : childrenOf(widget))
        FollowParentTintColor(Handle(dynamic_cast<Widget*>(child)).color(widget->color()));
}

void GmWidgetUtil::RecursiveOpacity(Node* node, int opacity)
{
    if (node)
        node->setOpacity(static_cast<uint8_t>(opacity));
    for (Node* child : childrenOf(node))
        RecursiveOpacity(child, opacity);
}
