/*
 * Lists daily and all-time achievements on two tabs and lets the player claim rewards. m_allRows
 * holds pointers into the tables in display order, and row i of the list stands for m_allRows[i],
 * which adding, paging and reward updates rely on. The first switch to a tab asks the server; once
 * its loaded flag is set, later switches redraw from the client's tables. Daily rows are added
 * together, all-time rows a page at a time while scrolling.
 */
#include "lobby/popups/GmUIArchivement.h"

#include "app/Captions.h"
#include "app/Sheets.h"
#include "app/Sounds.h"
#include "app/tables/CommonDataList.h"
#include "lobby/RowList.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr const char* kPictureName = "__RewordImg";
constexpr int kNoPicture = -1;
constexpr float kPictureScale = 1.2f;

/// In the order of the all-time list.
enum class Stage { Claimable, InProgress, Rewarded };

// A reward already taken outweighs the count. With a goal of 5, a count of 3 is InProgress and 5
// is Claimable, until the reward is taken.
Stage stageOf(const ArchivementData* data)
{
    if (data->rewardTaken)
        return Stage::Rewarded;
    return data->currentCount >= data->maxcnt ? Stage::Claimable : Stage::InProgress;
}

void showProgress(Widget* row, const ArchivementData& data)
{
    const bool underWay = stageOf(&data) == Stage::InProgress;
    find<Label>(row, "ing").text(Text::AchievementInProgress).visible(underWay);
    find<Label>(row, "count")
        .text(formatText(Text::AchievementProgress, data.currentCount, data.maxcnt))
        .visible(underWay);
    // The divisor is at least 1, so a goal of 0 cannot divide by zero. A count of 3 out of 4 fills
    // 75 percent.
    const float share = static_cast<float>(data.currentCount) / static_cast<float>(std::max(data.maxcnt, 1));
    find<LoadingBar>(row, "count/progress").percent(100 * share);
}

// A row that already has its picture keeps it, so redrawing the row after a reward does not stack
// a second one.
void showPicture(const Handle<Widget>& back, int frame)
{
    if (frame == kNoPicture || findIfPresent(back, kPictureName))
        return;
    const Handle picture = OxUIPictureBox::create(Sheet::kAchievements, frame);
    picture.visible(frame >= 0 && frame < Sheet::kAchievements.count);
    back.add(Handle(Widget::create()).name(kPictureName).scale(kPictureScale).position(back.center()).add(picture));
}

// Sends the kind and index, the same pair by which RewardComplete finds the row.
void touchItemInnerBtn(ArchivementKind kind, int index)
{
    playSound(Sound::Confirm);
    SendWhenConnected(&GmClientSelect::ReqArchiveReward, static_cast<int32_t>(kind), index);
}

} // namespace

bool GmUIArchivement::init()
{
    TakeLayout(kTag, EJSON_UI::Achievements, "eJson_Archivement");
    m_list = SetUpList(m_pRoot, "game_list", "game_list/work");
    OnListBottom(m_list, [this] { ScrollEvent(); });
    m_closeButton = find<Button>(m_pRoot, "close").touchable(false).pressedAction();
    m_dayTab = find<Button>(m_pRoot, "day");
    // On the daily tab this child is the tap target that leads to the all-time list; on the other
    // tab the whole button leads back.
    m_dayTabOther = find(m_dayTab, "02");
    m_fixedTab = find<Button>(m_pRoot, "fixed");
    SetCaptions(m_pRoot, {
                             {"title/f_title", Text::AchievementsTitle},
                             {"day/f_day", Text::AchievementsDaily},
                             {"day/f_fix", Text::AchievementsAllTime},
                             {"fixed/f_day", Text::AchievementsDaily},
                             {"fixed/f_fix", Text::AchievementsAllTime},
                         });
    return GmUITouchGroup::init();
}

// Opening selects the daily tab but leaves the list empty until rows are added by a refresh. Both
// loaded flags are reset, so data from an earlier opening does not count as loaded.
void GmUIArchivement::ShowUI(bool show)
{
    if (IsShown() == show)
        return;
    m_pRoot.active(show);
    m_list.touchable(show);
    m_closeButton.tappable(show, this, &GmUIArchivement::touchArchivement);
    m_dayLoaded = m_allLoaded = false;
    SetArchivementType(show ? std::optional(ArchivementKind::Daily) : std::nullopt);
    ClearList();
}

// The type has to be set before the refresh, as AddPage checks it, and the old rows have to go
// first, as AddRowsUpTo continues from the rows already there.
void GmUIArchivement::ShowTab(ArchivementKind kind)
{
    SetArchivementType(kind);
    ClearList();
    if (kind == ArchivementKind::Daily)
        RefreshByDay();
    else
        RefreshByAll();
}

// An empty type matches neither kind, which hides both tabs and turns off their taps.
void GmUIArchivement::SetArchivementType(std::optional<ArchivementKind> type)
{
    m_type = type;
    const bool daily = type == ArchivementKind::Daily;
    const bool overall = type == ArchivementKind::Overall;
    m_dayTab.visible(daily);
    m_dayTabOther.tappable(daily, this, &GmUIArchivement::touchArchivement);
    m_fixedTab.visible(overall).tappable(overall, this, &GmUIArchivement::touchArchivement);
}

void GmUIArchivement::ClearList()
{
    RemoveAllRows(m_list);
    m_allRows.clear();
    m_page = 0;
}

void GmUIArchivement::RefreshByDay()
{
    m_dayLoaded = true;
    // m_allRows keeps the addresses of entries, so the table must not be resized while they are
    // listed. The ids are positions in it, and those out of range are skipped.
    const std::vector<ArchivementData>& table = CommonDataList::m_pInst->m_vecDayArchivement;
    for (const int16_t index : GmClientModel::m_pInst->m_vecDayArchiveIds)
        if (index >= 0 && index < std::ssize(table))
            m_allRows.push_back(&table[index]);
    AddRowsUpTo(m_allRows.size());
}

void GmUIArchivement::RefreshByAll()
{
    m_allLoaded = true;
    for (const ArchivementData& data : CommonDataList::m_pInst->m_vecAllArchivement)
        m_allRows.push_back(&data);
    // Puts claimable entries first, then those in progress, then the rewarded ones. Being stable,
    // the sort keeps the table's order within each stage.
    std::ranges::stable_sort(m_allRows, {}, stageOf);
    AddPage();
}

// Pages count from 0 and the last may be short: with 25 entries and pages of 20, page 0 reaches 20
// and page 1 stops at 25.
void GmUIArchivement::AddPage()
{
    if (m_type == ArchivementKind::Overall)
        AddRowsUpTo(std::min(m_allRows.size(), (m_page + 1) * kPageSize));
}

void GmUIArchivement::AddRowsUpTo(size_t count)
{
    // Starts after the rows already present, so with 20 rows and a count of 25 it adds entries 20
    // to 24. Without a list the loop does not run.
    for (size_t i = m_list ? m_list->itemCount() : count; i < count; ++i)
        AddArchiveJsonData(*m_allRows[i]);
}

void GmUIArchivement::AddArchiveJsonData(const ArchivementData& data)
{
    RefreshOneItem(AppendRow(m_list), data);
}

// Redraws the row where it stands without sorting again. The table entry has to show the reward as
// taken before this call, since the row is drawn from it.
void GmUIArchivement::RewardComplete(ArchivementKind kind, int index)
{
    for (size_t i = 0; m_list && i < m_allRows.size(); ++i)
        if (m_allRows[i]->kind == kind && m_allRows[i]->index == index)
            RefreshOneItem(m_list->item(i), *m_allRows[i]);
}

void GmUIArchivement::RefreshOneItem(Widget* row, const ArchivementData& data)
{
    find<Label>(row, "name").text(data.title);
    find<Label>(row, "content").text(data.disc);
    find<Label>(row, "reward").text(data.award);
    showProgress(row, data);
    showPicture(find(row, "back"), data.pid);

    const bool claimable = stageOf(&data) == Stage::Claimable;
    const Handle<Button> accept = find<Button>(row, "accept");
    // A rewarded row keeps its button, but dimmed and labelled as done; a row in progress has
    // none.
    accept.visible(claimable || data.rewardTaken).bright(claimable).pressedAction();
    // The kind and index are copied into the handler, so it holds no reference to the entry.
    accept.tappable(claimable, [kind = data.kind, index = data.index](Widget&) { touchItemInnerBtn(kind, index); });
    find<Label>(accept, "f_ok").text(claimable ? Text::Claim : Text::Done);
}

// Only the close button and the two tab targets lead here, so a sender that is neither close nor
// m_fixedTab means the all-time list.
void GmUIArchivement::touchArchivement(Widget& sender)
{
    playSound(&sender == m_closeButton ? Sound::Close : Sound::Confirm);
    if (&sender == m_closeButton)
        return ShowUI(false);

    const bool toDaily = &sender == m_fixedTab;
    if (toDaily ? m_dayLoaded : m_allLoaded)
        ShowTab(toDaily ? ArchivementKind::Daily : ArchivementKind::Overall);
    else
        SendWhenConnected(toDaily ? &GmClientSelect::ReqDayArchivement : &GmClientSelect::ReqAllArchivement);
}

/// The rows come with the lobby's next frame, since the list is in the middle of scrolling.
void GmUIArchivement::ScrollEvent()
{
    if (!m_list)
        return;
    // The number of full pages present is the next page's number: 20 rows with pages of 20 give
    // page 1, which AddPage extends to 40.
    m_page = m_list->itemCount() / kPageSize;
    Lobby().with(&GmUIMainLayer::SetArchivePageBottom);
}
