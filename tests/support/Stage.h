#pragma once

#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"

/// A running scene of 720 x 1200, with a finger and a clock to drive it. When it goes, it leaves the engine as it was
/// and fails the test if a node is still alive; so it is declared before anything that holds one.
class Stage {
public:
    static constexpr Size kSize = {720, 1200};
    static constexpr float kFrameSeconds = 1.f / 60;

    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    static Scene& scene() { return *Director::shared().runningScene(); }

    /// Adds `node` to `parent`, or to the scene.
    template <class T>
    static Handle<T> add(T* node, Node* parent = nullptr)
    {
        (parent ? parent : &scene())->addChild(node);
        return node;
    }

    /// A new widget that covers `box` of `parent`, or of the scene.
    template <class T>
    static Handle<T> addBox(Rect box, Node* parent = nullptr)
    {
        return add(T::create(), parent).anchor({}).position(box.origin()).size(box.size());
    }

    static void frame(float seconds = kFrameSeconds) { Director::shared().runFrame(seconds); }
    /// As many ordinary frames as cover that time.
    static void run(float seconds);

    static void tap(Vec2 location);
    static void tap(const Node* node) { tap(node->worldCenter()); }
    /// In even steps, a frame apart. The finger rests before it lifts, so nothing flies on.
    static void drag(Vec2 from, Vec2 to);
    /// The same without the rest.
    static void flick(Vec2 from, Vec2 to);

    /// The quads of the present frame; needs no graphics device.
    const Canvas& record(Size pixels = kSize);
    /// The present frame as the graphics device draws it; row 0 is the top.
    Bitmap render(Size pixels = kSize);

private:
    int m_nodesBefore = Node::aliveCount();
    Canvas m_canvas;
    std::unique_ptr<Display> m_display;
};
