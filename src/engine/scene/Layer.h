#pragma once

#include "engine/scene/Node.h"

/// The root of what is on screen.
class Scene : public Node {
public:
    static Scene* create() { return makeNode<Scene>(); }
};

/// A node as large as the screen that can listen to touches anywhere, and to the back key.
class Layer : public Node {
public:
    enum class TouchMode {
        /// `onTouches...`: every touch that nothing swallowed, after everybody else.
        AllAtOnce,
        /// `onTouch...`: in its turn, front to back; it swallows what it claims.
        OneByOne,
    };

    Layer();
    static Layer* create() { return makeNode<Layer>(); }

    TouchMode touchMode() const { return m_touchMode; }
    void setTouchMode(TouchMode mode) { m_touchMode = mode; }
    bool isKeyEnabled() const { return m_keyEnabled; }
    void setKeyEnabled(bool enabled) { m_keyEnabled = enabled; }

    /// True claims the touch.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    virtual void onTouchesBegan(const Touch& /*touch*/) {}
    virtual void onTouchesMoved(const Touch& /*touch*/) {}
    virtual void onTouchesEnded(const Touch& /*touch*/) {}
    virtual void onTouchesCancelled(const Touch& /*touch*/) {}

    virtual void onKeyReleased(Key /*key*/) {}

    TouchClaim claimTouch(const Touch& touch) final;
    void followTouch(const Touch& touch, TouchPhase phase) final;

private:
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    bool m_keyEnabled = false;
};

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    static ColorLayer* create(Color color) { return makeNode<ColorLayer>(color); }

protected:
    void draw(Canvas& canvas, const Brush& brush) override;
};
