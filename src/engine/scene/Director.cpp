/*
 * Runs one scene through frames, drawing and input. A new scene waits in `m_pending`, and
 * `runFrame` swaps it in only after the posted work and the frame hook, just before the scheduler
 * advances. Input goes to the running scene through `m_touches` or straight to its key listeners,
 * and is dropped while a scene waits, animation is off or the end was asked for. `dropScenes`
 * makes the same switch at once, with nothing to follow.
 */
#include "engine/scene/Director.h"

#include "engine/core/MainThread.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Font.h"

namespace {

// Depth first, so an inner layer hears the key before the layer around it. The walk descends
// through layers only: one below a plain node is not found.
void collectKeyListeners(Node& node, std::vector<Ref<Layer>>& listeners)
{
    for (Node* child : node.children())
        if (auto* layer = dynamic_cast<Layer*>(child)) {
            collectKeyListeners(*layer, listeners);
            if (layer->isKeyEnabled())
                listeners.emplace_back(layer);
        }
}

} // namespace

Director& Director::shared()
{
    static auto* director = new Director; // Never destroyed: scenes go in `dropScenes`, not at exit.
    return *director;
}

void Director::setAnimating(bool animating)
{
    m_animating = animating;
    if (!animating)
        m_touches.cancel();
}

void Director::replaceScene(Scene* scene)
{
    if (const Ref<Scene> dropped = std::exchange(m_pending, scene))
        dropped->cleanUp();
}

void Director::switchScene()
{
    const Ref<Scene> next = std::move(m_pending);
    // Touches are cancelled while the old scene is still on stage, because `Layer::followTouch`
    // ignores every phase once its layer has left.
    m_touches.cancel();
    if (const Ref<Scene> previous = std::move(m_running)) {
        previous->onExit();
        previous->cleanUp();
    }
    m_running = next;
    if (next)
        next->onEnter();
}

void Director::runFrame(float dt)
{
    if (!m_animating || m_ended)
        return;

    MainThread::runPosted();
    if (m_frameHook)
        m_frameHook();
    if (m_pending)
        switchScene();
    // Asked again, since the posted work, the hook or an entering scene may have called `end`.
    if (!m_ended)
        Scheduler::shared().advance(dt);
    // Last, so that a node made during this frame survives until here even if nothing else holds
    // it.
    Node::releaseFrameHolds();
}

void Director::draw(Canvas& canvas, Size pixels)
{
    const auto record = [&] {
        canvas.begin(m_view.designSize, pixels);
        if (m_running)
            m_running->visit(canvas, {canvas.designToPixels(), kWhite});
    };
    const int glyphs = Font::generation();
    record();
    if (Font::generation() != glyphs)
        record(); // The glyph strip started afresh under the quads already recorded.
}

void Director::touchDown(Vec2 location)
{
    // `takesInput` also guarantees that `m_running` is not null. Only the press must lie inside
    // the design area; a drag may leave it.
    if (takesInput() && Rect::of(m_view.designSize).contains(location))
        m_touches.press(*m_running, location);
}

void Director::touchMove(Vec2 location)
{
    if (takesInput())
        m_touches.move(location);
}

void Director::touchUp(Vec2 location)
{
    if (takesInput())
        m_touches.release(location);
}

void Director::wheel(Vec2 location, float notches)
{
    if (takesInput())
        TouchDispatcher::wheel(*m_running, location, notches);
}

void Director::releaseKey(Key key)
{
    if (!takesInput())
        return;
    // Gathered before the first call and held by reference, since a handler may change the tree.
    // No layer can keep the key from the others.
    std::vector<Ref<Layer>> listeners;
    collectKeyListeners(*m_running, listeners);
    for (Layer* layer : listeners)
        layer->onKeyReleased(key);
}

void Director::dropScenes()
{
    replaceScene(nullptr);
    switchScene();
    Scheduler::shared().sweep();
    Node::releaseFrameHolds();
}

void Director::reset()
{
    // The scenes go first, so that work posted on their way out is discarded too. The closing
    // assignment puts every member back to its default, the view and the frame hook included.
    dropScenes();
    MainThread::discardPosted();
    Scheduler::shared().sweep();
    Scheduler::shared().setTimeScale(1);
    *this = {};
}
