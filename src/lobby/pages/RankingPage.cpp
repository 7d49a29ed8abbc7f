/*
 * Runs the ranking page with its tabs for the player's league, friends and a region. InitRankPage
 * finds the widgets, wires them and leaves the league tab showing. Rows are added one at a time by
 * RefreshAddRank, and reaching the bottom of a list makes ScrollEventRank request the next page
 * from the offset and page type in the client model. A tap on a row only records whose card is
 * wanted; SendPlayerCardRequest sends that request later.
 */
#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/services/UrlImageManager.h"
#include "framework/text/Format.h"
#include "framework/ui/GmActoinUtil.h"
#include "lobby/RankingRow.h"
#include "lobby/Regions.h"
#include "lobby/RowList.h"
#include "lobby/popups/GmUIRegionSelectWithSpecialPop.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

using RegionPop = GmUIRegionSelectWithSpecialPop;

constexpr int kGamesPerBonus = 10;
constexpr float kBonusBoxScale = 0.5f;
constexpr float kSweepSeconds = 1.5f;

const GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

void addLightSweep(Node* widget)
{
    GmActoinUtil::SetButtonLightEffectRect(widget, kSweepSeconds, 1);
}

void setRankingCaptions(const Node* page)
{
    SetCaptions(page, {{"title/f_title", Text::RankingTitle}, {"area_select/f_move", Text::RankingMove}});
    // The label names do not tell the caption: f_friend under friend_select carries the league
    // text. Path and text have to be read as pairs.
    constexpr Caption kTabs[] = {
        {"friend_select/f_friend", Text::RankingLeagueTab},
        {"friend_select/f_group", Text::RankingFriendsTab},
        {"area_select/f_group", Text::RankingLeagueTab},
        {"all_select/f_friend", Text::RankingFriendsTab},
    };
    const float tabFontSize = FontSizeByLanguage(40, 30);
    for (const auto& [path, text] : kTabs)
        find<Label>(page, path).text(text).fontSize(tabFontSize);
    // Only the size is set here, to match the tabs; the text is left alone.
    find<Label>(page, "area_select/f_visit").fontSize(tabFontSize);
}

} // namespace

void GmUIMainLayer::InitRankPage()
{
    const auto button = [this](const char* name) {
        return find<Button>(m_rankLayout, name).pressedAction().tappable(true, this, &GmUIMainLayer::touchRankView);
    };
    // This button is given touchEvent as its tap handler, because touchRankView has no branch for
    // it.
    m_settingButton = button("setting").onTap(this, &GmUIMainLayer::touchEvent);
    m_giftRankButton = button("gift_rank");
    m_leagueButton = button("league");
    m_ladderButton = button("ladder");
    // Scale and rotation return to neutral before the animation is attached, so it starts from a
    // known pose.
    m_mailButton = button("mail").scale(1).rotation(0);
    GmActoinUtil::SetScaleRotateForMail(m_mailButton);
    // Hides the parent of the count, so that the number and what surrounds it disappear together.
    find(m_mailButton, "count").parent().visible(false);
    m_leagueName = find<Label>(m_rankLayout, "leaguename");
    RefreshLeagueRegion(model().m_MyInfo.m_sRegion);

    InitMyLeagueRankPage();
    InitRegionRankPage();
    InitWiramFriendRankPage();
    // The three Show calls need the tabs, lists and buttons stored by the Init calls above, so
    // they cannot move up.
    ShowMyLeagueRankPage(true);
    ShowFriendRankPage(false);
    ShowRegionRankPage(false);
    setRankingCaptions(m_rankLayout);
}

void GmUIMainLayer::InitMyLeagueRankPage()
{
    m_leagueTab = find(m_rankLayout, "all_select");
    m_leagueFriendButton = find<Button>(m_leagueTab, "friend").pressedAction().zoomScale(kRankTabZoom);
    addLightSweep(m_leagueTab);
    addLightSweep(m_leagueFriendButton);

    m_leagueList = SetUpList(m_leagueTab, "rankers", "with1");
    OnListBottom(m_leagueList, [this] { ScrollEventRank(); });
    RemoveMyLeagueRanksItems();
    m_leagueMyRow = find(m_leagueTab, "user_data");
    InitBonusGauge();
}

void GmUIMainLayer::InitBonusGauge()
{
    // The gauge shows the games since the last full ten: 27 games give 7, a bar at 70 percent and
    // "7 / 10", while 30 games give 0. A negative count is raised to 0 first, as its remainder
    // could be negative as well.
    const int games = static_cast<int>(std::max<int64_t>(model().m_MyInfo.GetGamesPlayed(), 0) % kGamesPerBonus);
    m_leagueLoadingBar = find<LoadingBar>(m_rankLayout, "bonus_back/LoadingBar");
    m_leagueLoadingBar.percent(100.f * static_cast<float>(games) / kGamesPerBonus);
    find<Label>(m_leagueLoadingBar, "count").text(format("%d / %d", games, kGamesPerBonus)).shadow();
    GmActoinUtil::SetScaleRotateForMail(find(m_rankLayout, "bonus_back/box").scale(kBonusBoxScale).rotation(0));
}

void GmUIMainLayer::InitRegionRankPage()
{
    m_regionTab = find(m_rankLayout, "area_select");
    m_regionMoveButton = find<Button>(m_regionTab, "move").pressedAction();
    addLightSweep(m_regionMoveButton);
    addLightSweep(m_regionTab);

    m_regionList = SetUpList(m_regionTab, "rankers", "with");
    OnListBottom(m_regionList, [this] { ScrollEventRank(); });
    RemoveRegionRanksItems();
}

// A hidden tab also loses its taps and its list listener. The player's own row is filled again
// only on showing.
void GmUIMainLayer::ShowMyLeagueRankPage(bool show)
{
    m_leagueTab.visible(show);
    m_leagueMyRow.tappable(show, this, &GmUIMainLayer::touchRankView);
    m_leagueFriendButton.tappable(show, this, &GmUIMainLayer::touchRankView);
    ListenToRankRows(m_leagueList, show);
    if (show)
        RefreshMyLeagueRankOwnerInfo();
}

// The gift button gives way while a region is shown. The whole tab takes taps here, and
// touchRankView answers one by asking for the player's own league.
void GmUIMainLayer::ShowRegionRankPage(bool show)
{
    m_giftRankButton.active(!show);
    m_regionTab.visible(show).tappable(show, this, &GmUIMainLayer::touchRankView);
    m_regionMoveButton.tappable(show, this, &GmUIMainLayer::touchRankView);
    ListenToRankRows(m_regionList, show);
}

// Swaps only the league and friend tabs; the region tab is not touched.
void GmUIMainLayer::SwitchRankTab(bool toFriends)
{
    ShowFriendRankPage(toFriends);
    ShowMyLeagueRankPage(!toFriends);
}

// With listen false the listener stays empty, and setting it replaces the one from before. Both
// lists share one handler.
void GmUIMainLayer::ListenToRankRows(const Handle<ListView>& list, bool listen)
{
    ListView::SelectionListener listener;
    if (listen)
        listener = [this](ListView& sender) { listViewItemEvtMyLeage(sender); };
    list.touchable(listen).with(&ListView::setSelectionListener, std::move(listener));
}

// Any list kind other than League adds its row to the region list.
void GmUIMainLayer::RefreshAddRank(const DBRankTable& player, RankList list)
{
    FillRankingRow(AppendRow(list == RankList::League ? m_leagueList : m_regionList), player, player.m_nScore);
}

// Drops the picture callbacks of the league ranking along with its rows. The region list clears
// its own type, so emptying one list leaves the other's callbacks in place.
void GmUIMainLayer::RemoveMyLeagueRanksItems()
{
    RemoveAllRows(m_leagueList);
    UrlImageManager::m_pInst->ClearCallbackByType(UrlImageLoadCompleteCallback::EType::LeagueRanking);
}

void GmUIMainLayer::RemoveRegionRanksItems()
{
    RemoveAllRows(m_regionList);
    UrlImageManager::m_pInst->ClearCallbackByType(UrlImageLoadCompleteCallback::EType::RegionRanking);
}

// The row prints the league score, but the portrait is given the ladder score. A score equal to
// kNoScore is passed on with a false flag.
void GmUIMainLayer::RefreshMyLeagueRankOwnerInfo()
{
    const DBUserTable& me = model().m_MyInfo;
    ShowNickname(m_leagueMyRow, me.m_strNick);
    ShowScore(m_leagueMyRow, me.m_nLeagueScore, me.m_nLeagueScore != kNoScore);
    ShowRank(m_leagueMyRow, model().m_nMyLeagueRank);
    ShowPortrait(m_leagueMyRow, GetCurrentManagerType(), me.m_nLadderScore);
}

void GmUIMainLayer::RefreshLeagueRegion(int16_t region)
{
    m_leagueName.text(RegionName(region));
}

// Both lists end up here, and the page type in the model decides which ranking is asked for, not
// the list that was scrolled. The next offset is the last one plus a page: after 40, with pages of
// 20, it would be 60. Nothing is sent once the model marks the end.
void GmUIMainLayer::ScrollEventRank()
{
    if (model().m_bRankListEnd)
        return;
    const int32_t offset = model().m_sRankLastOffset + kPageSize;
    if (model().m_nRankPageType == RankList::League)
        AskForMyLeague(offset);
    else
        SendWhenConnected(&GmClientSelect::ReqRegionRankByOffset, static_cast<int16_t>(model().m_nRankRegion), offset);
}

// A long press offers to remove the friend, while a short one asks for the player's card. A row
// without an id counts as kNoId, and a short tap on it does nothing.
void GmUIMainLayer::listViewItemEvtMyLeage(ListView& sender)
{
    const Widget* row = sender.selectedItem();
    const int64_t userId = kRowUserId.Of(row).value_or(kNoId);
    if (sender.wasLongPress())
        OfferFriendRemoval(userId);
    else if (userId != kNoId)
        AskForPlayerCard(userId, kRowIsFriend.Of(row).value_or(0) != 0);
}

// Sends nothing itself; a second tap before SendPlayerCardRequest runs simply replaces the first.
void GmUIMainLayer::AskForPlayerCard(int64_t userId, bool isFriend)
{
    m_targetInfoKind = isFriend;
    m_targetUserId = userId;
    m_targetInfoPending = true;
}

void GmUIMainLayer::SendPlayerCardRequest()
{
    // The flag is cleared in the same step that reads it, so one tap leads to one request at most,
    // however often this is called.
    if (std::exchange(m_targetInfoPending, false) && m_targetUserId != kNoId)
        SendWhenConnected(&GmClientSelect::ReqTargetUserInfo, m_targetUserId, m_targetInfoKind);
}

// The ladder button is handled first and returns before the confirm sound, so it stays silent
// here.
void GmUIMainLayer::touchRankView(Widget& sender)
{
    if (&sender == m_ladderButton) {
        SendWhenConnected(&GmClientSelect::ReqLadderRank, int16_t{0});
        return;
    }

    playSound(Sound::Confirm);
    if (&sender == m_friendAddButton)
        SendWhenConnected(&GmClientSelect::ReqFriendAddListAndRecommend);
    else if (&sender == m_leagueMyRow || &sender == m_friendMyRow)
        AskForPlayerCard(model().m_MyInfo.m_llUserId, false);
    else if (&sender == m_leagueFriendButton || &sender == m_friendLeagueButton)
        SwitchRankTab(&sender == m_leagueFriendButton);
    else if (&sender == m_giftRankButton)
        ShowRankAwardExplain(true);
    else if (&sender == m_leagueButton)
        FindPop<RegionPop>(this).with(&RegionPop::Open, RegionPop::Mode::View);
    else if (&sender == m_mailButton)
        ShowKeepMsgPopUp(true);
    else if (&sender == m_regionTab)
        AskForMyLeague();
    else if (&sender == m_regionMoveButton)
        SetMessageBoxS(RegionMoveBox(model().m_nRankRegion, false));
}
