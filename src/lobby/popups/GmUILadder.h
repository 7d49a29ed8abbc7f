#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"
#include "lobby/RowList.h"

struct DBRankTable;

/// All players by ladder points, a page at a time. The answer to the first request opens it.
class GmUILadder final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kLadder;
    static GmUILadder* create() { return makeNode<GmUILadder>(); }

    bool init() override;
    void ShowUI(bool show) override;

    void RemoveAllItem();
    void SetPage(int page, int rowCount) { m_page.Received(page, rowCount); }
    void AddDBRankTable(const DBRankTable& player);

private:
    void touchLadderList(Widget& sender);
    void listViewItemEvt(ListView& sender);
    void ScrollEvent();

    Handle<ListView> m_list;
    Handle<Button> m_closeButton;
    Handle<Button> m_okButton;
    PageCursor m_page;
};
