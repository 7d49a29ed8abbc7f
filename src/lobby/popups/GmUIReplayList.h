#pragma once

#include "app/MsgBoxData.h"
#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"
#include "lobby/RowList.h"

#include <span>

struct ReplayData;

/// The saved matches, in three tabs. A tap offers to play one, and a long press on one's own to delete it.
class GmUIReplayList final : public GmUITouchGroup {
public:
    enum class ListType : int32_t { All, Mine, Newest };

    static constexpr int kTag = PopTag::kReplayList;
    static GmUIReplayList* create() { return makeNode<GmUIReplayList>(); }

    bool init() override;
    void ShowUI(bool show) override;

    /// Opens the pop-up on that tab. Page 0 replaces the rows, and any other follows them.
    void ShowPage(ListType type, int page, std::span<const ReplayData> replays);
    void RemoveReplay(int64_t id);

private:
    void SetReplayListType(ListType type);
    void AddReplayDataItem(const ReplayData& replay);
    static void RefreshOneItem(Widget* row, const ReplayData& replay);
    void RefreshEmptyHint();
    void RequestPage(int page) const;

    void touchReplayList(Widget& sender);
    void ScrollEvent() const;
    void listViewItemEvt() const;
    MsgBoxData QuestionAbout(const Widget* row, int64_t id) const;

    Handle<ListView> m_pList;
    Handle<Button> m_pClose;
    Handle<Button> m_pAllTab;
    Handle<Button> m_pMyTab;
    Handle<Button> m_pNewestTab;
    PageCursor m_pages;
    ListType m_nListType = ListType::All;
};
