#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Input.h"
#include "engine/scene/Ref.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class Canvas;
struct Brush;

constexpr int kNoTag = -1;

/// An element of the scene graph. Its own coordinates start at its lower-left corner, y up; `position` is where its
/// anchor lies in its parent's. Nodes are counted, are made by `makeNode`, and belong to the rendering thread.
class Node {
public:
    /// What the problem record calls a node of this class.
    static constexpr const char* kKind = "node";

    Node();
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    static Node* create();
    /// The second step of construction, in which virtual calls work.
    virtual bool init() { return true; }

    // Life

    void retain() { ++m_references; }
    void release();
    /// Holds the node until the end of the frame.
    void autorelease();
    static void releaseFrameHolds();
    static int aliveCount();

    // Identity

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Placement

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    /// As shares of the size.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    Size size() const { return m_size; }
    virtual void setSize(Size size) { m_size = size; }
    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale) { m_scale = scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    Affine toParent() const;
    Affine toWorld() const;
    Vec2 toWorld(Vec2 local) const { return toWorld()(local); }
    Vec2 toLocal(Vec2 world) const { return toWorld().inverse()(world); }
    Rect worldBox() const { return toWorld().bounds(Rect::of(m_size)); }
    Vec2 worldCenter() const { return toWorld(m_size.center()); }

    // Look

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// On stage, with no hidden ancestor.
    bool isShowing() const;
    uint8_t opacity() const { return m_color.a; }
    void setOpacity(uint8_t opacity) { m_color.a = opacity; }
    /// Apart from the opacity.
    Color color() const { return m_color.withAlpha(kOpaque); }
    void setColor(Color color) { m_color = color.withAlpha(m_color.a); }
    void setCascadeOpacity(bool cascade) { m_cascadeOpacity = cascade; }
    void setCascadeColor(bool cascade) { m_cascadeColor = cascade; }
    void setAdditive(bool additive) { m_additive = additive; }
    /// Cuts the descendants at the node's edges, for the eye and for the finger.
    void setClipping(bool clipping) { m_clipping = clipping; }

    // Tree

    Node* parent() const { return m_parent; }
    /// In drawing order: by z-order, then in the order added.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    int zOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);

    /// A child that has a parent is moved; one that leaves a scene this way is cleaned up. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    /// Removing cleans up. A node that is not a child of this one is left alone.
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();

    /// Among the direct children.
    Node* childByTag(int tag) const;
    /// Among the descendants, nearest first.
    Node* descendant(std::string_view name) const;
    bool isInside(const Node& ancestor) const;

    // Stage

    bool isOnStage() const { return m_onStage; }
    virtual void onEnter();
    virtual void onExit();
    /// Stops the actions and drops the listeners of the node and its descendants.
    void cleanUp();

    // Time: actions and updates run only while the node is on stage.

    void run(ActionPtr action, int tag = kNoTag);
    void stopAction(int tag);
    void stopActions();
    int actionCount() const { return m_actionCount; }

    void scheduleUpdate() { setUpdating(true); }
    void unscheduleUpdate() { setUpdating(false); }
    virtual void update(float /*dt*/) {}

    // Input

    /// Whether the dispatcher offers it touches.
    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    /// Whether the world point lies on the node, which is showing and is not clipped away there.
    bool hitTest(Vec2 world) const;

    virtual TouchClaim claimTouch(const Touch& /*touch*/) { return TouchClaim::Ignore; }
    /// The later phases of a claimed touch.
    virtual void followTouch(const Touch& /*touch*/, TouchPhase /*phase*/) {}
    virtual Scroller* asScroller() { return nullptr; }

    // Drawing

    /// `inherited` is the parent's transform with the colour and opacity that cascade.
    virtual void visit(Canvas& canvas, const Brush& inherited);
    /// The children that may be seen or touched; a scrolled view leaves out those far outside.
    virtual std::span<const Ref<Node>> childrenInView() const { return m_children; }

protected:
    /// Takes the original's placement and look, but not its children, actions or listeners.
    Node(const Node& original);

    virtual void draw(Canvas& /*canvas*/, const Brush& /*brush*/) {}
    virtual void dropListeners() {}

private:
    friend class Scheduler;

    void setUpdating(bool updating);
    void insertInOrder(Ref<Node> child);
    void detach(Node& child);
    const Node& root() const;
    void visitChildren(Canvas& canvas, std::span<const Ref<Node>> children, const Brush& brush) const;

    std::string m_name;
    int m_tag = kNoTag;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    Vec2 m_scale = {1, 1};
    float m_rotation = 0;
    int m_zOrder = 0;

    Color m_color;
    bool m_visible = true;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    bool m_additive = false;
    bool m_clipping = false;
    bool m_touchEnabled = false;
    bool m_updating = false;

    bool m_onStage = false;
    int m_references = 0;
    int m_actionCount = 0;
    /// Rises with every node added anywhere; it orders siblings of equal z-order.
    uint64_t m_arrival = 0;
    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
};

/// A new node that lives to the end of the frame unless something holds it; null when its `init` fails.
template <class T, class... Arguments>
T* makeNode(Arguments&&... arguments)
{
    T* node = new T(std::forward<Arguments>(arguments)...);
    node->autorelease();
    return node->init() ? node : nullptr;
}
