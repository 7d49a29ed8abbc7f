/*
 * Keeps the scene graph: reference counts, ordered children, entering and leaving the stage, hit
 * tests and drawing. A parent owns its children through `Ref`, while `m_parent` is a plain pointer
 * that must be cleared when the two separate. `addChild` and `removeChild` both go through
 * `detach`, which sends `onExit` before the link is cut. Entering and leaving start and stop
 * updates, whereas `cleanUp` ends actions and listeners. Drawing walks the same sorted child
 * lists, handing transform, colour and clip downwards.
 */
#include "engine/scene/Node.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

#include <tuple>

namespace {

int g_aliveCount = 0;
uint64_t g_lastArrival = 0;

/// Never destroyed: at exit, a node would outlive the scheduler that its destructor calls.
std::vector<Ref<Node>>& frameHolds()
{
    static auto* holds = new std::vector<Ref<Node>>;
    return *holds;
}

} // namespace

Node::Node()
{
    ++g_aliveCount;
}

// Parent, stage state, reference count and arrival start afresh. `m_updating` is copied, so the
// copy gets updates once it enters the stage itself.
Node::Node(const Node& original)
    : m_name(original.m_name), m_tag(original.m_tag), m_position(original.m_position), m_anchor(original.m_anchor),
      m_size(original.m_size), m_scale(original.m_scale), m_rotation(original.m_rotation), m_zOrder(original.m_zOrder),
      m_color(original.m_color), m_visible(original.m_visible), m_cascadeOpacity(original.m_cascadeOpacity),
      m_cascadeColor(original.m_cascadeColor), m_additive(original.m_additive), m_clipping(original.m_clipping),
      m_touchEnabled(original.m_touchEnabled), m_updating(original.m_updating)
{
    ++g_aliveCount;
}

Node::~Node()
{
    Scheduler::shared().forget(*this);
    // A child that something else holds outlives this node, and would be left with a dangling
    // parent.
    for (Node* child : m_children)
        child->m_parent = nullptr;
    --g_aliveCount;
}

Node* Node::create()
{
    return makeNode<Node>();
}

void Node::release()
{
    if (--m_references > 0)
        return;
    // With the count at 1, such a pair goes 1, 2, 1. From 0 it would come back to 0 and delete the
    // node a second time.
    m_references = 1; // A destructor may take and drop references to its own node.
    delete this;
}

void Node::autorelease()
{
    frameHolds().emplace_back(this);
}

void Node::releaseFrameHolds()
{
    // One at a time, since a destructor may make nodes.
    while (!frameHolds().empty()) {
        // Moved out and popped before `last` dies at the end of the loop body, so a destructor
        // that adds holds finds the list in order.
        const Ref<Node> last = std::move(frameHolds().back());
        frameHolds().pop_back();
    }
}

int Node::aliveCount()
{
    return g_aliveCount;
}

Affine Node::toParent() const
{
    // The anchor becomes a local point that lands on the position: a 100 by 50 node with anchor
    // (0.5, 0.5) has its point (50, 25) placed there.
    return Affine::placing(m_anchor * m_size.corner(), m_position, m_scale, m_rotation);
}

Affine Node::toWorld() const
{
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

bool Node::isShowing() const
{
    return m_onStage && m_visible && (!m_parent || m_parent->isShowing());
}

void Node::setZOrder(int zOrder)
{
    m_zOrder = zOrder;
    if (!m_parent)
        return;
    // The parent's list may have the only reference, and erasing it would destroy the node.
    // `m_arrival` is unchanged, so a node raised and then lowered again returns to its old place
    // among its siblings.
    Ref<Node> self = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertInOrder(std::move(self));
}

void Node::addChild(Node* child)
{
    if (!child || child->m_parent == this)
        return;

    const Ref<Node> held = child;
    // Worked out before `detach`, after which `root` would no longer reach the old scene. A move
    // within one scene keeps actions and listeners, though the node still exits and enters.
    if (child->m_parent) {
        // What the old screen installed must not follow a shared layout to the new one.
        const bool leavesScene = dynamic_cast<const Scene*>(&child->root()) && &child->root() != &root();
        child->m_parent->detach(*child);
        if (leavesScene)
            child->cleanUp();
    }

    child->m_parent = this;
    child->m_arrival = ++g_lastArrival;
    insertInOrder(held);
    if (m_onStage)
        child->onEnter();
}

void Node::addChild(Node* child, int zOrder)
{
    // For a child without a parent this only stores the number, which `addChild` then sorts by.
    // For one that is already here it does the reordering, and `addChild` returns at once.
    if (child)
        child->setZOrder(zOrder);
    addChild(child);
}

void Node::insertInOrder(Ref<Node> child)
{
    const auto order = [](const Node* node) { return std::tuple(node->m_zOrder, node->m_arrival); };
    // Needs the list sorted by z-order, then arrival. With (0, 1), (0, 4) and (1, 2) present, a
    // new (0, 5) goes just before (1, 2).
    const auto place = std::ranges::upper_bound(m_children, order(child), {}, order);
    m_children.insert(place, std::move(child));
}

void Node::detach(Node& child)
{
    // The parent link still stands during `onExit`, so an override can reach its ancestors.
    // Callers hold a reference, because the erasure below may drop the list's last one.
    if (child.m_onStage)
        child.onExit();
    if (child.m_parent != this)
        return; // It left by itself on its way out.
    // The base of a reverse iterator lies one past its element, hence the step back: for the last
    // of three children it is the end, and one less is index 2.
    child.m_parent = nullptr;
    // From the back, where lists remove their rows.
    m_children.erase(std::find(m_children.rbegin(), m_children.rend(), &child).base() - 1);
}

void Node::removeChild(Node* child)
{
    if (!child || child->m_parent != this)
        return;
    const Ref<Node> held = child;
    detach(*child);
    child->cleanUp();
}

void Node::removeAllChildren()
{
    // The list is read afresh each time, since `onExit` may change it.
    while (!m_children.empty())
        removeChild(m_children.back());
}

void Node::removeFromParent()
{
    if (m_parent)
        m_parent->removeChild(this);
}

Node* Node::childByTag(int tag) const
{
    const auto child = std::ranges::find(m_children, tag, [](const Node* node) { return node->m_tag; });
    return child != m_children.end() ? child->get() : nullptr;
}

Node* Node::descendant(std::string_view name) const
{
    static std::vector<const Node*> parents; // Kept for its memory: animations look nodes up too.
    // A breadth-first search in which the list grows while it is read, so it is walked by index;
    // an iterator would not survive a reallocation. The node itself is not compared.
    parents.assign(1, this);
    for (size_t next = 0; next < parents.size(); ++next)
        for (Node* child : parents[next]->m_children) {
            if (child->m_name == name)
                return child;
            if (!child->m_children.empty())
                parents.push_back(child);
        }
    return nullptr;
}

bool Node::isInside(const Node& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->isInside(ancestor));
}

const Node& Node::root() const
{
    return m_parent ? m_parent->root() : *this;
}

void Node::onEnter()
{
    if (std::exchange(m_onStage, true))
        return;
    if (m_updating)
        Scheduler::shared().startUpdates(*this);
    // Walks a copy, because a child's `onEnter` may add or remove siblings. The checks skip a
    // child that has left meanwhile and one that has already entered.
    for (Node* child : std::vector(m_children))
        if (child->m_parent == this && !child->m_onStage)
            child->onEnter();
}

void Node::onExit()
{
    if (!std::exchange(m_onStage, false))
        return;
    if (m_updating)
        Scheduler::shared().stopUpdates(*this);
    for (Node* child : std::vector(m_children))
        if (child->m_parent == this && child->m_onStage)
            child->onExit();
}

void Node::cleanUp()
{
    stopActions();
    dropListeners();
    for (Node* child : std::vector(m_children))
        child->cleanUp();
}

void Node::run(ActionPtr action, int tag)
{
    if (action)
        Scheduler::shared().start(*this, std::move(action), tag);
}

void Node::stopAction(int tag)
{
    Scheduler::shared().stop(*this, tag);
}

void Node::stopActions()
{
    Scheduler::shared().stop(*this, std::nullopt);
}

void Node::setUpdating(bool updating)
{
    // Off stage only the flag changes, and `onEnter` starts the updates later.
    if (std::exchange(m_updating, updating) == updating || !m_onStage)
        return;
    if (updating)
        Scheduler::shared().startUpdates(*this);
    else
        Scheduler::shared().stopUpdates(*this);
}

bool Node::hitTest(Vec2 world) const
{
    // The point is taken into each node's own coordinates, so rotated and scaled nodes are tested
    // by their true shape. Of the ancestors, only those that clip can rule it out.
    const auto covers = [world](const Node& node) { return Rect::of(node.m_size).contains(node.toLocal(world)); };
    if (!isShowing() || !covers(*this))
        return false;
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        if (ancestor->m_clipping && !covers(*ancestor))
            return false;
    return true;
}

void Node::visit(Canvas& canvas, const Brush& inherited)
{
    const Brush own = {inherited.transform * toParent(), inherited.color * m_color,
                       m_additive ? Blend::Additive : Blend::Normal};
    // Without the cascade the node's own opacity affects only its own drawing, so children of a
    // node with opacity 0 still appear. With it, opacity 0 skips the whole subtree.
    const uint8_t passedOpacity = (m_cascadeOpacity ? own : inherited).color.a;
    if (passedOpacity == 0)
        return;
    const Brush passed = {own.transform, (m_cascadeColor ? own : inherited).color.withAlpha(passedOpacity)};

    const std::span<const Ref<Node>> children = childrenInView();
    // The list is sorted by z-order, so one split is enough: with -1, 0 and 2, the first is drawn
    // behind the node and the other two over it.
    const auto inFront = std::ranges::find_if(children, [](const Node* child) { return child->m_zOrder >= 0; });
    visitChildren(canvas, {children.begin(), inFront}, passed);
    draw(canvas, own);
    visitChildren(canvas, {inFront, children.end()}, passed);
}

void Node::visitChildren(Canvas& canvas, std::span<const Ref<Node>> children, const Brush& brush) const
{
    if (children.empty())
        return;
    const Rect outerClip = canvas.clip();
    // Intersecting means that a nested clip can only shrink the outer one. The clip is the upright
    // box around the node, even when it is rotated, and does not apply to the node's own drawing.
    if (m_clipping)
        canvas.setClip(outerClip.intersection(brush.transform.bounds(Rect::of(m_size))));
    if (!canvas.clip().isEmpty())
        for (Node* child : children)
            if (child->m_visible)
                child->visit(canvas, brush);
    canvas.setClip(outerClip);
}
