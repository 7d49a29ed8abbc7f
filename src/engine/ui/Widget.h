#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Skin.h"

#include <functional>
#include <map>

/// A value that rides on a widget.
class ExtraData {
public:
    virtual ~ExtraData() = default;
};

/// A box anchored at its centre, with an optional colour and picture, that passes its opacity on to its children.
/// While touch is enabled it claims the touches that begin on it.
class Widget : public Node {
public:
    /// `Ended` comes only when the finger lifts on the widget; otherwise the touch is `Cancelled`.
    using TouchListener = std::function<void(Widget& sender, TouchPhase phase)>;

    static constexpr const char* kKind = "widget";

    Widget();
    Widget(const Widget& original);
    static Widget* create() { return makeNode<Widget>(); }

    /// A copy with copies of the widgets below it, but without actions, listeners or extra data.
    Widget* clone() const;
    /// The node that holds the children which a layout gives this widget.
    virtual Node& childHolder() { return *this; }

    const Skin& skin() const { return m_skin; }
    void setSkin(const Skin& skin) { m_skin = skin; }
    /// A flat colour behind the picture; its alpha is apart from the opacity and does not cascade.
    void setFill(Color fill) { m_fill = fill; }

    /// Only a look: a widget that is not bright still takes touches.
    bool isBright() const { return m_bright; }
    void setBright(bool bright) { m_bright = bright; }
    /// A disabled widget takes no touches, and neither do the widgets below it.
    void setEnabled(bool enabled) { m_enabled = enabled; }

    void setTouchListener(TouchListener listener) { m_touchListener = std::move(listener); }
    void setSwallowTouches(bool swallow) { m_swallowsTouches = swallow; }
    /// The touch that it has, or had last.
    const Touch& touch() const { return m_touch; }

    /// Replaces what is stored under that name.
    void AddExtraData(const std::string& name, std::unique_ptr<ExtraData> value);
    ExtraData* GetExtraData(const std::string& name) const;
    void ClearExtraData() { m_extraData.clear(); }

    TouchClaim claimTouch(const Touch& touch) override;
    void followTouch(const Touch& touch, TouchPhase phase) override;

protected:
    virtual Widget* cloneAlone() const { return makeNode<Widget>(*this); }
    void draw(Canvas& canvas, const Brush& brush) override;
    void dropListeners() override { m_touchListener = nullptr; }

    /// A finger is on it.
    bool isPressed() const { return m_pressed; }
    /// The finger lifted on it; called before the listener.
    virtual void tapped() {}

    /// Calls a copy of `listener`, which may therefore replace itself or remove this widget.
    template <class Listener, class... Arguments>
    void notify(const Listener& listener, Arguments&&... arguments)
    {
        const Ref<Widget> held = this;
        if (const Listener copy = listener)
            copy(std::forward<Arguments>(arguments)...);
    }

private:
    bool takesTouches() const;

    Skin m_skin;
    Color m_fill = kTransparent;
    bool m_bright = true;
    bool m_enabled = true;
    bool m_swallowsTouches = true;
    bool m_pressed = false;
    Touch m_touch;
    TouchListener m_touchListener;
    std::map<std::string, std::unique_ptr<ExtraData>> m_extraData;
};

/// A picture, stretched or nine-sliced to the widget's size.
class ImageView : public Widget {
public:
    static constexpr const char* kKind = "image";

    static ImageView* create() { return makeNode<ImageView>(); }
    /// Shows that picture at its own size.
    void setTexture(const Texture* texture);

protected:
    Widget* cloneAlone() const override { return makeNode<ImageView>(*this); }
};
