#pragma once

#include "app/Tags.h"
#include "app/tables/TableRecords.h"
#include "framework/ui/GmUITouchGroup.h"

#include <optional>

/// Today's achievements and the all-time ones, in two tabs. The server's answer opens it and fills its list.
class GmUIArchivement final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kAchievements;
    static GmUIArchivement* create() { return makeNode<GmUIArchivement>(); }

    bool init() override;
    void ShowUI(bool show) override;

    /// Turns to that tab, and lists what the model has for it.
    void ShowTab(ArchivementKind kind);
    /// Extends the all-time list to the page that it has been scrolled to.
    void AddPage();
    /// Redraws that row, once the model has marked its record.
    void RewardComplete(ArchivementKind kind, int index);

private:
    void SetArchivementType(std::optional<ArchivementKind> type);
    void RefreshByDay();
    void RefreshByAll();
    void ClearList();
    void AddRowsUpTo(size_t count);
    void AddArchiveJsonData(const ArchivementData& data);
    static void RefreshOneItem(Widget* row, const ArchivementData& data);

    void touchArchivement(Widget& sender);
    void ScrollEvent();

    Handle<ListView> m_list;
    Handle<Button> m_closeButton;
    /// The two tab bars. "fixed" goes with the all-time list, and itself covers only the way back to the daily one.
    Handle<Button> m_dayTab, m_fixedTab;
    Handle<Widget> m_dayTabOther;

    std::optional<ArchivementKind> m_type;
    /// Since it was last shown; until then, turning to a tab asks the server.
    bool m_dayLoaded = false;
    bool m_allLoaded = false;
    /// The records of the list in its order, which `CommonDataList` owns. Only the first pages have rows yet.
    std::vector<const ArchivementData*> m_allRows;
    size_t m_page = 0;
};
