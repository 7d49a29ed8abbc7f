#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"
#include "lobby/RowList.h"

#include <span>

struct GmWatchingRoom;

/// The running matches that can be watched, loaded page by page.
class GmUIWatchingList final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kWatchList;
    static GmUIWatchingList* create() { return makeNode<GmUIWatchingList>(); }

    bool init() override;
    void ShowUI(bool show) override;

    /// Opens the pop-up. Page 0 replaces the rows, and any other follows them.
    void ShowPage(int page, std::span<const GmWatchingRoom> rooms);

private:
    void AddWatchingRoomItem(const GmWatchingRoom& room);
    static void RefreshOneItem(Widget* row, const GmWatchingRoom& room);
    void touchWatcingList(Widget& sender);
    void ScrollEvent() const;
    static void listViewItemEvt(ListView& sender);

    Handle<ListView> m_pList;
    Handle<Button> m_pClose;
    PageCursor m_pages;
};
