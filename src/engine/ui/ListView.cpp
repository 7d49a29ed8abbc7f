/*
 * Arranges items in a row inside the scrolling content and turns touches into selections.
 * `m_starts` runs parallel to the content's children: `placeAtEnd` adds an entry as it positions
 * an item, `layOutItems` rebuilds them all, and `contentInView` searches them. A press is
 * remembered by `pressed`, then completed by `update` or `released`, or dropped by `abandoned`.
 */
#include "engine/ui/ListView.h"

ListView::ListView(const ListView& original)
    : ScrollView(original), m_gap(original.m_gap), m_padding(original.m_padding), m_model(original.m_model),
      m_longPressEnabled(original.m_longPressEnabled)
{
    // The base copied the length of the original's content, but the copy starts without items.
    setContentLength(0);
}

void ListView::setAxis(Axis axis)
{
    ScrollView::setAxis(axis);
    // Both the starts and the centring depend on the axis, so every item has to be placed again.
    layOutItems();
}

void ListView::setSize(Size size)
{
    ScrollView::setSize(size);
    layOutItems();
}

void ListView::setSpacing(float gap, float padding)
{
    m_gap = gap;
    m_padding = padding;
    layOutItems();
}

void ListView::setItemModel(const Widget* model)
{
    m_model = model ? model->clone() : nullptr;
}

Widget* ListView::appendFromModel()
{
    if (!m_model)
        return nullptr;
    Widget* item = m_model->clone();
    item->setVisible(true);
    appendItem(item);
    return item;
}

void ListView::appendItem(Widget* item)
{
    // An item already in the row would otherwise get a second entry in `m_starts`.
    if (!item || item->parent() == &content())
        return;
    // One z-order for all items, as `m_starts` relies on the children standing in the order of
    // appending.
    content().addChild(item, 0);
    placeAtEnd(*item);
    setContentLength(m_end + m_padding);
}

// Items hang down from the content's origin, or run right from it, so that a new one moves none of the others.
void ListView::placeAtEnd(Node& item)
{
    // With padding 10, gap 5 and two items 40 long, the starts are 10 and 55 and the ends 50 and
    // 95; the content length is then 105.
    const float start = m_starts.emplace_back(m_starts.empty() ? m_padding : m_end + m_gap);
    const Size extent = item.size();
    m_end = start + lengthOf(extent);

    const Vec2 centered = size().center() - extent.center();
    // Y points up, so the lower edge of a vertical item lies at minus its end. The next line adds
    // the anchor's share of the extent, because a position refers to the anchor.
    const Vec2 corner = axis() == Axis::Vertical ? Vec2{centered.x, -m_end} : Vec2{start, centered.y};
    item.setPosition(corner + item.anchor() * extent.corner());
}

Vec2 ListView::contentOrigin() const
{
    // The top edge of the view, whatever the content length; the base version would shift the
    // origin with each appended item.
    return axis() == Axis::Vertical ? Vec2{0, size().height} : Vec2{};
}

void ListView::layOutItems()
{
    m_starts.clear();
    m_end = 0;
    for (Node* item : content().children())
        placeAtEnd(*item);
    setContentLength(m_end + m_padding);
}

void ListView::removeItem(size_t index)
{
    content().removeChild(item(index));
    // The indices after the removed item shift, so a kept selection could point to another item.
    m_selected.reset();
    layOutItems();
}

void ListView::removeAllItems()
{
    content().removeAllChildren();
    m_selected.reset();
    layOutItems();
    jumpTo(0);
}

Widget* ListView::item(size_t index) const
{
    return index < content().children().size() ? static_cast<Widget*>(content().children()[index].get()) : nullptr;
}

std::span<const Ref<Node>> ListView::contentInView() const
{
    const std::span<const Ref<Node>> items = content().children();
    const auto startingBy = [&](float offset) {
        return std::min<size_t>(std::ranges::upper_bound(m_starts, offset) - m_starts.begin(), items.size());
    };
    // Steps back by one, as the last item to begin before the near edge may still reach into view.
    // With starts 10, 55 and 100, no margin, offset 60 and view length 30, this gives the item at
    // index 1 alone.
    const size_t first = std::max<size_t>(startingBy(offset() - cullingMargin()), 1) - 1;
    return items.subspan(first, startingBy(offset() + viewLength() + cullingMargin()) - first);
}

void ListView::pressed(const Touch& touch, Node& claimant)
{
    ScrollView::pressed(touch, claimant);
    Node* item = &claimant;
    // Climbs from the touched widget to the direct child of the content. Ends at null when the
    // touch was not inside an item.
    while (item && item->parent() != &content())
        item = item->parent();
    m_pressedItem = item;
    m_pressSeconds = 0;
}

void ListView::update(float dt)
{
    ScrollView::update(dt);
    // Time adds up only while an item is pressed and long presses are on.
    if (m_pressedItem && m_longPressEnabled && (m_pressSeconds += dt) >= kLongPressSeconds)
        selectPressedItem(true);
}

void ListView::released(const Touch& touch)
{
    ScrollView::released(touch);
    selectPressedItem(false);
}

void ListView::abandoned()
{
    ScrollView::abandoned();
    m_pressedItem = nullptr;
}

void ListView::selectPressedItem(bool longPress)
{
    // Taking the item out ends the press, so the release after a long press selects nothing more.
    // The local reference holds the item while the listener runs.
    const Ref<Node> pressedItem = std::move(m_pressedItem);
    // The item may have left the list during the press, and a touch that scrolled is no tap.
    if (!pressedItem || pressedItem->parent() != &content() || touchScrolled() || !isTouchEnabled() || !isShowing())
        return;
    const std::vector<Ref<Node>>& items = content().children();
    m_selected = std::ranges::find(items, pressedItem.get(), &Ref<Node>::get) - items.begin();
    m_wasLongPress = longPress;
    // Comes last, so that the listener finds the index and the kind of press up to date.
    notify(m_selectionListener, *this);
}

void ListView::dropListeners()
{
    ScrollView::dropListeners();
    m_selectionListener = nullptr;
}
