#pragma once

#include "engine/ui/Handle.h"
#include "engine/ui/ListView.h"
#include "framework/ui/OxExtraData.h"

/// The list at `listPath` under `root`, made ready: empty, bouncing, not yet touchable, and with the widget at
/// `templatePath` under `root`, which is hidden, as the model of its rows.
Handle<ListView> SetUpList(const Node* root, std::string_view listPath, std::string_view templatePath);

/// A new last row, visible and touchable, that lets the list be dragged through it. Empty when the list is.
Handle<Widget> AppendRow(ListView* list);
void RemoveAllRows(ListView* list);
bool HasNoRows(const ListView* list);

/// The index of the first row that carries that value.
template <class Integer>
std::optional<size_t> FindRow(const ListView* list, ExtraKey<Integer> key, Integer value)
{
    for (size_t index = 0; list && index < list->itemCount(); ++index)
        if (key.Of(list->item(index)) == value)
            return index;
    return std::nullopt;
}

/// `listener` hears whenever the list is scrolled to its bottom.
void OnListBottom(ListView* list, std::function<void()> listener);

/// How far a list that comes in numbered pages has got.
class PageCursor {
public:
    void Restart() { *this = {}; }
    /// A page that is not full is the last.
    void Received(int page, int rowCount);
    void SetEnded(bool ended) { m_bLastPage = ended; }

    bool HasMore() const { return !m_bLastPage; }
    int NextPage() const { return m_nPage + 1; }

private:
    int m_nPage = 0;
    bool m_bLastPage = false;
};
