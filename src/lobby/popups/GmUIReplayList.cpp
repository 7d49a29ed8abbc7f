/*
 * Shows pages of replays in three tabs and asks the server for more as the list is scrolled to its
 * end. A tab or the scrolling leads to RequestPage, and ShowPage takes in the rows and moves the
 * page cursor on. m_nListType ties these together: it picks the request to send and decides what a
 * tap on a row offers. Each row carries its replay id, which RemoveReplay searches for and the
 * confirmation boxes receive.
 */
#include "lobby/popups/GmUIReplayList.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "framework/text/Common.h"
#include "framework/ui/OxExtraData.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr ExtraKey<int64_t> kReplayId = {"id"};
constexpr int kReplayCoins = 200;
// Replays with at least this many views are marked as hot.
constexpr int kHotViews = 10;
constexpr int64_t kNewSeconds = 24 * 60 * 60;
/// Light enough to read on the plum box.
constexpr Color kWarningRed = {255, 120, 115};

} // namespace

bool GmUIReplayList::init()
{
    TakeLayout(kTag, EJSON_UI::ReplayList, "eJson_ReplayList");
    m_pClose = find<Button>(m_pRoot, "close");
    m_pAllTab = find<Button>(m_pRoot, "all");
    m_pMyTab = find<Button>(m_pRoot, "user");
    m_pNewestTab = find<Button>(m_pRoot, "newest");
    // The buttons stay untouchable until ShowUI connects them.
    for (const auto& button : {m_pClose, m_pAllTab, m_pMyTab, m_pNewestTab})
        button.touchable(false).pressedAction();

    SetCaptions(m_pRoot, {
                             {"title/f_replay", Text::ReplayListTitle},
                             {"back_panel/f_myreplay", Text::ReplayMineTab},
                             {"back_panel/f_new", Text::ReplayNewestTab},
                             {"back_panel/f_all", Text::ReplayAllTab},
                             {"room_name/class", Text::ReplayClass},
                             {"room_name/hits", Text::ReplayViews},
                         });
    m_pList = SetUpList(m_pRoot, "game_list", "room_name")
                  .with(&ListView::setLongPressEnabled, true)
                  .with(&ListView::setSelectionListener, [this](ListView& /*sender*/) { listViewItemEvt(); });
    OnListBottom(m_pList, [this] { ScrollEvent(); });
    return GmUITouchGroup::init();
}

void GmUIReplayList::ShowUI(bool show)
{
    if (IsShown() == show)
        return;
    m_pRoot.active(show);
    m_pList.touchable(show);
    for (const auto& button : {m_pClose, m_pAllTab, m_pMyTab, m_pNewestTab})
        button.tappable(show, this, &GmUIReplayList::touchReplayList);
    // Cursor and rows are reset together, on opening and on closing, so that paging never goes on
    // from rows that are gone.
    m_pages.Restart();
    RemoveAllRows(m_pList);
    if (show) {
        PopIn();
        // Has to follow the loop above, which makes all the tabs touchable; this turns the open
        // one off again. No request is sent from here.
        SetReplayListType(ListType::All);
    }
}

void GmUIReplayList::SetReplayListType(ListType type)
{
    m_nListType = type;
    // The open tab is dimmed and cannot be tapped, which keeps it from being requested again. With
    // Mine open, the other two are bright and touchable.
    const auto mark = [type](const Handle<Button>& tab, ListType own) {
        tab.bright(type != own).touchable(type != own);
    };
    mark(m_pAllTab, ListType::All);
    mark(m_pMyTab, ListType::Mine);
    mark(m_pNewestTab, ListType::Newest);
}

void GmUIReplayList::ShowPage(ListType type, int page, std::span<const ReplayData> replays)
{
    // Does nothing if the pop-up is open. If it is closed, this clears the list and selects All,
    // so the real type has to be set afterwards.
    ShowUI(true);
    // The answer decides, since a tab's request is dropped while another is awaited.
    SetReplayListType(type);
    if (page == 0)
        RemoveAllRows(m_pList);
    m_pages.Received(page, static_cast<int>(replays.size()));
    // One's own replays come in a single answer, whose request takes no page number. This follows
    // Received, so that its verdict on further pages is the one that stands.
    if (type == ListType::Mine)
        m_pages.SetEnded(true);
    for (const ReplayData& replay : replays)
        AddReplayDataItem(replay);
    RefreshEmptyHint();
}

void GmUIReplayList::AddReplayDataItem(const ReplayData& replay)
{
    RefreshOneItem(AppendRow(m_pList), replay);
}

void GmUIReplayList::RefreshOneItem(Widget* row, const ReplayData& replay)
{
    kReplayId.AttachTo(row, replay.m_llReplayId);
    find<Label>(row, "player").text(replay.m_strPlayer);
    find<Label>(row, "day").text(replay.m_strDay);
    find<Label>(row, "point").text(Common::FormatComma(replay.m_nPoint));

    const bool hot = replay.m_nPoint >= kHotViews;
    find(row, "hot").visible(hot);
    // The two badges exclude each other, and hot wins. With 12 views an hour after the match a
    // replay is hot, with 9 it is new, and with 9 after exactly 24 hours it has no badge.
    find(row, "new").visible(!hot && Common::timeIntervalSince1970() - replay.m_nTime < kNewSeconds);
}

void GmUIReplayList::RemoveReplay(int64_t id)
{
    // The replay may not be in the open tab, in which case no row goes.
    if (const std::optional<size_t> position = FindRow(m_pList, kReplayId, id))
        m_pList->removeItem(*position);
    RefreshEmptyHint();
}

void GmUIReplayList::RefreshEmptyHint()
{
    find(m_pRoot, "empty").visible(HasNoRows(m_pList));
}

void GmUIReplayList::RequestPage(int page) const
{
    const auto number = static_cast<int16_t>(page);
    if (m_nListType == ListType::All)
        SendWhenConnected(&GmClientSelect::ReqReplayList, number);
    else if (m_nListType == ListType::Newest)
        SendWhenConnected(&GmClientSelect::ReqReplayListByTimePriority, number);
    else if (page == 0)
        SendWhenConnected(&GmClientSelect::ReqReplayListMy);
}

void GmUIReplayList::touchReplayList(Widget& sender)
{
    if (&sender == m_pClose) {
        playSound(Sound::Close);
        return ShowUI(false);
    }
    playSound(Sound::Confirm);
    // Set before the request, since RequestPage chooses by m_nListType. The old rows stay until
    // page 0 arrives.
    SetReplayListType(&sender == m_pAllTab ? ListType::All : &sender == m_pMyTab ? ListType::Mine : ListType::Newest);
    RequestPage(0);
}

void GmUIReplayList::ScrollEvent() const
{
    if (m_pages.HasMore())
        RequestPage(m_pages.NextPage());
}

void GmUIReplayList::listViewItemEvt() const
{
    const Widget* row = m_pList->selectedItem();
    // A row without an id opens no box.
    if (const std::optional<int64_t> id = kReplayId.Of(row))
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, QuestionAbout(row, *id));
}

MsgBoxData GmUIReplayList::QuestionAbout(const Widget* row, int64_t id) const
{
    // Outside one's own tab a long press is treated like a tap, because wasLongPress is not asked
    // there.
    if (m_nListType != ListType::Mine) {
        // Exactly 200 coins are enough.
        if (GmClientModel::m_pInst->GetSpendableCoins() < kReplayCoins)
            return NeedCoinsBox(MsgBoxEvtHandlerGoCoinShop::Closes::ReplayList);
        return MsgBoxData::Question(formatText(Text::AskWatchReplay, kReplayCoins),
                                    std::make_unique<MsgBoxEvtHandlerReplayList>(id));
    }
    // One's own replays are offered without a look at the coins.
    if (!m_pList->wasLongPress())
        return MsgBoxData::Question(Text::AskWatchMyReplay, std::make_unique<MsgBoxEvtHandlerMyReplayList>(id));

    // The name is read back from the row's label, as the row keeps nothing but the id as data.
    MsgBoxData question = MsgBoxData::Question(formatText(Text::AskDeleteReplay, find<Label>(row, "player").text()),
                                               std::make_unique<MsgBoxEvtHandlerDeleteReplayList>(id));
    question.textColor = kWarningRed;
    return question;
}
