#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <type_traits>

class Widget;

/// A counted reference that does nothing when it is empty, so an absent widget costs no `if`:
///
///     find<Label>(row, "player").text(name).color(kGold);
///
/// Each call needs `T` to have the matching operation. `->` reaches all the others, but must not be used on an empty
/// handle; `with` is its safe form.
template <class T>
class Handle : public Ref<T> {
public:
    using Ref<T>::Ref;
    Handle(const Ref<T>& other) : Ref<T>(other) {}

    template <class Derived>
    requires std::is_base_of_v<T, Derived> Handle(const Handle<Derived>& other) : Ref<T>(other.get()) {}

    /// Calls `operation`, a member function or anything else that takes a `T&`.
    template <class Operation, class... Arguments>
    const Handle& with(Operation&& operation, Arguments&&... arguments) const
    {
        if (T* node = this->get())
            std::invoke(std::forward<Operation>(operation), *node, std::forward<Arguments>(arguments)...);
        return *this;
    }

    // Any node

    const Handle& name(std::string name) const { return with(&T::setName, std::move(name)); }
    const Handle& tag(int tag) const { return with(&T::setTag, tag); }
    const Handle& visible(bool visible) const { return with(&T::setVisible, visible); }
    const Handle& touchable(bool touchable) const { return with(&T::setTouchEnabled, touchable); }
    /// Visible and touchable, or neither.
    const Handle& active(bool active) const { return visible(active).touchable(active); }
    const Handle& position(Vec2 position) const { return with(&T::setPosition, position); }
    const Handle& anchor(Vec2 anchor) const { return with(&T::setAnchor, anchor); }
    const Handle& size(Size size) const { return with(&T::setSize, size); }
    const Handle& scale(float x, float y) const
    {
        return with([=](T& node) { node.setScale(Vec2{x, y}); });
    }
    const Handle& scale(float both) const { return scale(both, both); }
    const Handle& rotation(float degrees) const { return with(&T::setRotation, degrees); }
    const Handle& opacity(uint8_t opacity) const { return with(&T::setOpacity, opacity); }
    const Handle& color(Color color) const { return with(&T::setColor, color); }
    const Handle& zOrder(int zOrder) const { return with(&T::setZOrder, zOrder); }

    const Handle& run(ActionPtr action, int tag = kNoTag) const { return with(&T::run, std::move(action), tag); }
    const Handle& stopAction(int tag) const { return with(&T::stopAction, tag); }
    const Handle& stopActions() const { return with(&T::stopActions); }

    const Handle& add(Node* child) const
    {
        return with([=](T& node) { node.addChild(child); });
    }
    const Handle& add(Node* child, int zOrder) const
    {
        return with([=](T& node) { node.addChild(child, zOrder); });
    }
    const Handle& remove() const { return with(&T::removeFromParent); }

    bool isVisible() const { return *this && this->get()->isVisible(); }
    Vec2 position() const { return *this ? this->get()->position() : Vec2{}; }
    Size size() const { return *this ? this->get()->size() : Size{}; }
    /// In its own coordinates: the place for a centred child.
    Vec2 center() const { return size().center(); }
    Handle<Node> parent() const { return *this ? this->get()->parent() : nullptr; }

    // Widgets

    const Handle& bright(bool bright) const { return with(&T::setBright, bright); }
    const Handle& swallowsTouches(bool swallow) const { return with(&T::setSwallowTouches, swallow); }
    const Handle& pressedAction(bool enabled = true) const { return with(&T::setPressedActionEnabled, enabled); }
    const Handle& zoomScale(float scale) const { return with(&T::setZoomScale, scale); }
    const Handle& selected(bool selected) const { return with(&T::setSelected, selected); }
    const Handle& percent(float percent) const { return with(&T::setPercent, percent); }

    /// Hears every phase of a touch; null removes the listener.
    const Handle& onTouch(std::function<void(Widget&, TouchPhase)> listener) const
    {
        return with(&T::setTouchListener, std::move(listener));
    }

    const Handle& onTap(std::function<void(Widget& sender)> listener) const
    {
        return onTouch([listener = std::move(listener)](Widget& sender, TouchPhase phase) {
            if (phase == TouchPhase::Ended)
                listener(sender);
        });
    }

    template <class Owner>
    const Handle& onTap(Owner* owner, void (Owner::*listener)(Widget& sender)) const
    {
        return onTap([owner, listener](Widget& sender) { (owner->*listener)(sender); });
    }

    /// Touchable and listened to, or neither.
    template <class... Listener>
    const Handle& tappable(bool tappable, Listener&&... listener) const
    {
        touchable(tappable);
        return tappable ? onTap(std::forward<Listener>(listener)...) : onTouch(nullptr);
    }

    // Texts

    std::string text() const { return *this ? this->get()->text() : std::string(); }
    const Handle& text(std::string_view text) const { return with(&T::setText, text); }

    /// A numbered text, from the `textOf` that stands beside its enumeration.
    template <class Number>
    requires std::is_enum_v<Number>
    const Handle& text(Number number) const { return text(textOf(number)); }

    const Handle& fontSize(float size) const { return with(&T::setFontSize, size); }
    const Handle& autoSize(bool autoSize) const { return with(&T::setAutoSize, autoSize); }
    const Handle& shadow(Color color = kBlack) const
    {
        return with([=](T& label) { label.setShadow(color); });
    }
    const Handle& outline(Color color, float width) const { return with(&T::setOutline, color, width); }
};

template <class T>
Handle(T*) -> Handle<T>;

/// `path` is names joined by "/", each looked for among the descendants of the one before, nearest first.
Node* nodeAt(const Node* root, std::string_view path);
void reportMissing(const Node& root, std::string_view path, const char* kind);

/// For a node that may well be absent.
template <class T = Node>
Handle<T> findIfPresent(const Node* root, std::string_view path)
{
    return dynamic_cast<T*>(nodeAt(root, path));
}

/// A node that is absent or of another class is recorded as a problem, unless the root itself is absent.
template <class T = Widget>
Handle<T> find(const Node* root, std::string_view path)
{
    Handle<T> found = findIfPresent<T>(root, path);
    if (root && !found)
        reportMissing(*root, path, T::kKind);
    return found;
}

/// Among the direct children; its absence is no problem.
template <class T = Node>
Handle<T> findByTag(const Node* parent, int tag)
{
    return parent ? dynamic_cast<T*>(parent->childByTag(tag)) : nullptr;
}
