#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/TouchDispatcher.h"

/// Runs the one scene. It takes time and input as arguments, so a window and a script drive it alike.
class Director {
public:
    struct View {
        std::string title;
        /// All of it is always shown, letter-boxed where the window has another shape.
        Size designSize;
    };

    static Director& shared();

    bool hasView() const { return !m_view.title.empty(); }
    const View& view() const { return m_view; }
    void createView(std::string title) { m_view.title = std::move(title); }
    Size designSize() const { return m_view.designSize; }
    void setDesignSize(Size size) { m_view.designSize = size; }

    /// The shortest time between two frames, in seconds.
    double animationInterval() const { return m_animationInterval; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    /// While it is off, no frame runs.
    bool isAnimating() const { return m_animating; }
    void setAnimating(bool animating);
    /// Called in every frame, before anything is updated.
    void setFrameHook(void (*hook)()) { m_frameHook = hook; }

    Scene* runningScene() const { return m_running; }
    /// Takes effect before the next updates. A scene that is still waiting is dropped without ever entering.
    void replaceScene(Scene* scene);

    void runFrame(float dt);
    /// Records the running scene for a target of so many pixels.
    void draw(Canvas& canvas, Size pixels);

    void touchDown(Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);
    void wheel(Vec2 location, float notches);
    void releaseKey(Key key);

    /// Asks whoever drives the frames to stop and tear the application down.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    /// Takes the scenes off the stage and destroys them.
    void dropScenes();
    /// Back to the state before the launch.
    void reset();

private:
    void switchScene();
    bool takesInput() const { return m_running && !m_pending && m_animating && !m_ended; }

    View m_view;
    double m_animationInterval = 1.0 / 60;
    bool m_animating = true;
    bool m_ended = false;
    void (*m_frameHook)() = nullptr;
    Ref<Scene> m_running;
    Ref<Scene> m_pending;
    TouchDispatcher m_touches;
};
