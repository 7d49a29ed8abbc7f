/*
 * Wraps the list widget for pages whose rows are made from a hidden template. SetUpList must come
 * before AppendRow, which builds each row from the model installed there, and PageCursor tracks
 * which page to ask for next.
 */
#include "lobby/RowList.h"

#include "protocol/Values.h"

#include <limits>

namespace {

constexpr Size kCullingMargin = {0, 248};
/// Page numbers travel in 16 bits.
constexpr int kHighestPage = std::numeric_limits<int16_t>::max();

} // namespace

Handle<ListView> SetUpList(const Node* root, std::string_view listPath, std::string_view templatePath)
{
    Handle<ListView> list = find<ListView>(root, listPath);
    if (!list)
        return list;
    list->removeAllItems(); // First, since the rows of an earlier visit bear the template's name.
    list->setItemModel(find(root, templatePath).active(false));
    list->setCullingMargin(kCullingMargin);
    list->setBounceEnabled(true);
    return list.touchable(false);
}

Handle<Widget> AppendRow(ListView* list)
{
    return Handle(list ? list->appendFromModel() : nullptr).touchable(true).swallowsTouches(false);
}

void RemoveAllRows(ListView* list)
{
    Handle(list).with(&ListView::removeAllItems);
}

bool HasNoRows(const ListView* list)
{
    // A missing list counts as empty.
    return !list || list->itemCount() == 0;
}

void OnListBottom(ListView* list, std::function<void()> listener)
{
    Handle(list).with(&ListView::setScrollListener,
                      [listener = std::move(listener)](ScrollView& /*sender*/, ScrollView::Event event) {
                          if (event == ScrollView::Event::Bottom)
                              listener();
                      });
}

void PageCursor::Received(int page, int rowCount)
{
    // A page reported as 40000 is held at 32767, and that page counts as the last even when full,
    // because the next number, 32768, would not fit in 16 bits.
    m_nPage = std::clamp(page, 0, kHighestPage);
    m_bLastPage = rowCount < kPageSize || m_nPage == kHighestPage;
}
