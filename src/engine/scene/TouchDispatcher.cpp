/*
 * Leads one finger through the scene and decides whether it taps or scrolls. A press offers the
 * touch to the enabled nodes; those that claim it become claimants, and the scrolling views around
 * them are alerted. Moves go to the claimants until a view takes the drag, which cancels them and
 * leaves that view alone in the list. Release and cancel empty both lists. The lists hold counted
 * references, so a node outlives its removal from the scene by a handler.
 */
#include "engine/scene/TouchDispatcher.h"

#include "engine/scene/Layer.h"

namespace {

/// Points that a finger may wander inside a scrolling view and still tap.
constexpr float kTapSlop = 14;

void collectTouchable(Node& node, std::vector<Ref<Node>>& frontToBack)
{
    if (!node.isVisible())
        return;
    const std::span<const Ref<Node>> children = node.childrenInView();
    // Later siblings come first, and children come before their parent, which gives the
    // front-to-back order. An invisible node hides its whole subtree from touches.
    std::for_each(children.rbegin(), children.rend(), [&](Node* child) { collectTouchable(*child, frontToBack); });
    if (node.isTouchEnabled())
        frontToBack.emplace_back(&node);
}

bool takesItsTurn(const Node* node)
{
    const auto* layer = dynamic_cast<const Layer*>(node);
    return !layer || layer->touchMode() == Layer::TouchMode::OneByOne;
}

} // namespace

void TouchDispatcher::press(Node& scene, Vec2 location)
{
    // A touch that is still open ends as cancelled before the new one begins.
    cancel();
    m_touch = {location, location, location};

    std::vector<Ref<Node>> candidates;
    collectTouchable(scene, candidates);
    // Layers in another touch mode are asked last, whatever their depth, so a swallowed touch does
    // not reach them. Within each group the front-to-back order is kept.
    std::stable_partition(candidates.begin(), candidates.end(), takesItsTurn);
    offer(candidates);

    // A view that reports touchScrolled() right after the press takes the drag at once, without
    // waiting for kTapSlop.
    const auto caught =
        std::ranges::find_if(m_scrollers, [](Node* view) { return view->asScroller()->touchScrolled(); });
    if (caught != m_scrollers.end())
        beginDrag(*caught);
}

void TouchDispatcher::offer(const std::vector<Ref<Node>>& candidates)
{
    for (Node* node : candidates) {
        // An earlier listener may have switched it off.
        const bool listening = node->isTouchEnabled() && node->isShowing();
        const TouchClaim claim = listening ? node->claimTouch(m_touch) : TouchClaim::Ignore;
        if (claim == TouchClaim::Ignore)
            continue;
        m_claimants.emplace_back(node);
        // A node may claim a touch outside its own area; the views around it are then not alerted.
        if (node->hitTest(m_touch.location))
            alertScrollers(*node);
        if (claim == TouchClaim::Swallow)
            return;
    }
}

void TouchDispatcher::alertScrollers(Node& claimant)
{
    for (Node* node = &claimant; node; node = node->parent()) {
        // Two claimants may share a view, which must be pressed only once.
        if (!node->asScroller() || !node->isTouchEnabled() || std::ranges::count(m_scrollers, node, &Ref<Node>::get))
            continue;
        m_scrollers.emplace_back(node);
        node->asScroller()->pressed(m_touch, claimant);
    }
}

void TouchDispatcher::move(Vec2 location)
{
    m_touch.previous = std::exchange(m_touch.location, location);
    // The distance counts from the start, not from the last step, so a slow drag gets there too:
    // from (0, 0) to (10, 10) is about 14.1 and begins one.
    if (!m_dragging && !m_scrollers.empty() && (location - m_touch.start).length() > kTapSlop)
        beginDrag(&scrollerAlongDrag());

    if (!m_dragging)
        tellClaimants(TouchPhase::Moved);
    else if (const Ref<Node> view = m_scrollers.front(); view->isTouchEnabled())
        view->asScroller()->dragged(m_touch);
}

// Needs at least one scroller. The longer component of the way picks the axis, horizontal on a
// tie; when no view scrolls along it, the innermost one is taken.
Node& TouchDispatcher::scrollerAlongDrag() const
{
    const Vec2 way = m_touch.location - m_touch.start;
    const Axis axis = std::abs(way.x) >= std::abs(way.y) ? Axis::Horizontal : Axis::Vertical;
    const auto along = std::ranges::find(m_scrollers, axis, [](Node* view) { return view->asScroller()->axis(); });
    return along != m_scrollers.end() ? **along : *m_scrollers.front();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy keeps the view alive while the lists change.
void TouchDispatcher::beginDrag(Ref<Node> taker)
{
    m_dragging = true;
    m_touch.previous = m_touch.start; // The view catches up with the finger.
    // The list already holds only the taker when the others hear that they are abandoned.
    for (Node* view : std::exchange(m_scrollers, {taker}))
        if (view != taker)
            view->asScroller()->abandoned();
    tellClaimants(TouchPhase::Cancelled);
    m_claimants.clear();
}

void TouchDispatcher::release(Vec2 location)
{
    // The views and claimants get the last stretch as a move before the end.
    if (location != m_touch.location)
        move(location);
    m_dragging = false;
    for (Node* view : std::exchange(m_scrollers, {}))
        view->asScroller()->released(m_touch);
    // After a drag there are no claimants left, so a scroll does not also end as a tap.
    tellClaimants(TouchPhase::Ended);
    m_claimants.clear();
}

void TouchDispatcher::cancel()
{
    m_dragging = false;
    for (Node* view : std::exchange(m_scrollers, {}))
        view->asScroller()->abandoned();
    tellClaimants(TouchPhase::Cancelled);
    m_claimants.clear();
}

void TouchDispatcher::tellClaimants(TouchPhase phase)
{
    // A handler may come back here and clear the list, so a copy is walked.
    for (Node* node : std::vector(m_claimants))
        node->followTouch(m_touch, phase);
}

void TouchDispatcher::wheel(Node& scene, Vec2 location, float notches)
{
    std::vector<Ref<Node>> candidates;
    collectTouchable(scene, candidates);
    const auto front = std::ranges::find_if(
        candidates, [location](Node* node) { return takesItsTurn(node) && node->hitTest(location); });

    // The notches climb from the frontmost node under the pointer to the first enabled view that
    // accepts them.
    for (Node* node = front != candidates.end() ? front->get() : nullptr; node; node = node->parent())
        if (node->asScroller() && node->isTouchEnabled() && node->asScroller()->wheeled(notches))
            return;
}
