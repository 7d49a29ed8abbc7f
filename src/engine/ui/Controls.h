#pragma once

#include "engine/ui/Widget.h"

/// It darkens under the finger and, with the pressed action, zooms together with its children.
class Button : public Widget {
public:
    static constexpr const char* kKind = "button";

    Button() { Node::setTouchEnabled(true); }
    static Button* create() { return makeNode<Button>(); }

    /// Shown in place of the picture while the button is not bright; without one, the picture is darkened.
    void setDimTexture(const Texture* texture) { m_dimTexture = texture; }
    void setPressedActionEnabled(bool enabled) { m_pressedAction = enabled; }
    void setZoomScale(float scale) { m_zoomScale = scale; }

    void visit(Canvas& canvas, const Brush& inherited) override;

protected:
    Widget* cloneAlone() const override { return makeNode<Button>(*this); }
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    const Texture* m_dimTexture = nullptr;
    bool m_pressedAction = false;
    float m_zoomScale = 0.94f;
};

class CheckBox : public Widget {
public:
    /// Hears of a tap, but not of `setSelected`.
    using Listener = std::function<void(CheckBox& sender, bool selected)>;

    static constexpr const char* kKind = "check box";

    CheckBox() { Node::setTouchEnabled(true); }
    CheckBox(const CheckBox& original) : Widget(original), m_mark(original.m_mark), m_selected(original.m_selected) {}
    static CheckBox* create() { return makeNode<CheckBox>(); }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    void setMark(const Texture* mark) { m_mark = mark; }
    void setSelectionListener(Listener listener) { m_listener = std::move(listener); }

protected:
    Widget* cloneAlone() const override { return makeNode<CheckBox>(*this); }
    void draw(Canvas& canvas, const Brush& brush) override;
    void dropListeners() override;
    void tapped() override;

private:
    const Texture* m_mark = nullptr;
    bool m_selected = false;
    Listener m_listener;
};

/// Its picture fills a share of its width, from the left.
class LoadingBar : public Widget {
public:
    static constexpr const char* kKind = "bar";

    static LoadingBar* create() { return makeNode<LoadingBar>(); }

    float percent() const { return m_percent; }
    void setPercent(float percent) { m_percent = percent > 0 ? std::min(percent, 100.f) : 0; }

protected:
    Widget* cloneAlone() const override { return makeNode<LoadingBar>(*this); }
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    float m_percent = 100;
};
