#pragma once

#include "engine/ui/ScrollView.h"

/// A scroll view of items in a row, each centred across it. Appending and drawing cost the same however long it is.
/// Children that a layout gives it are not items.
class ListView : public ScrollView {
public:
    /// Hears of a tap or a long press on an item that takes touches, or on a widget inside one, before that widget's
    /// own listener does.
    using SelectionListener = std::function<void(ListView& sender)>;

    static constexpr const char* kKind = "list";
    static constexpr float kLongPressSeconds = 1.5f;

    ListView() = default;
    /// Without the items.
    ListView(const ListView& original);
    static ListView* create() { return makeNode<ListView>(); }

    Node& childHolder() override { return *this; }

    void setAxis(Axis axis) override;
    void setSize(Size size) override;
    /// `padding` comes before the first item and after the last.
    void setSpacing(float gap, float padding);

    /// The list keeps a copy of `model`, from which `appendFromModel` makes its items.
    void setItemModel(const Widget* model);
    /// Null without a model. The new item is visible, even if the model is not.
    Widget* appendFromModel();
    void appendItem(Widget* item);
    void removeItem(size_t index);
    /// Also scrolls back to the start and drops the selection.
    void removeAllItems();
    /// Needed only after items have changed their size.
    void layOutItems();

    size_t itemCount() const { return m_starts.size(); }
    /// Null beyond the last.
    Widget* item(size_t index) const;

    void setSelectionListener(SelectionListener listener) { m_selectionListener = std::move(listener); }
    /// Holding an item then selects it without waiting for the finger to lift.
    void setLongPressEnabled(bool enabled) { m_longPressEnabled = enabled; }
    std::optional<size_t> selectedIndex() const { return m_selected; }
    Widget* selectedItem() const { return m_selected ? item(*m_selected) : nullptr; }
    bool wasLongPress() const { return m_wasLongPress; }

    void update(float dt) override;
    void pressed(const Touch& touch, Node& claimant) override;
    void released(const Touch& touch) override;
    void abandoned() override;

protected:
    Widget* cloneAlone() const override { return makeNode<ListView>(*this); }
    void dropListeners() override;
    std::span<const Ref<Node>> contentInView() const override;
    Vec2 contentOrigin() const override;

private:
    void placeAtEnd(Node& item);
    void selectPressedItem(bool longPress);

    float m_gap = 0;
    float m_padding = 0;
    Ref<Widget> m_model;
    /// For each item, the offset at which it begins; and that at which the last one ends.
    std::vector<float> m_starts;
    float m_end = 0;

    SelectionListener m_selectionListener;
    bool m_longPressEnabled = false;
    Ref<Node> m_pressedItem;
    float m_pressSeconds = 0;
    std::optional<size_t> m_selected;
    bool m_wasLongPress = false;
};
