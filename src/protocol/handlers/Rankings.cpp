/*
 * Keeps the player's region, the league and region rankings, the ladder list and the season change
 * in step with the server. Rankings arrive in pages: a page at offset 0 starts the list again, and
 * later ones are appended to the model and the lobby panel together. League and region pages share
 * one list, one end flag and one last offset in GmClientModel, so starting either ranking discards
 * the other. Several answers that can move the player to another region finish by asking for the
 * league anew.
 */
#include "app/Texts.h"
#include "engine/core/Log.h"
#include "lobby/Regions.h"
#include "lobby/popups/GmUILadder.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

#include <utility>

namespace {

// WithoutResults follows on as 2. Other values match neither branch where the answer is handled.
enum class SeasonEnd : int8_t { WithResults = 1, WithoutResults };

/// A stretch of a league's or a region's ranking.
struct RankPage {
    // The offset comes first in the payload, and the initialiser reads it before the body reads
    // the rows.
    explicit RankPage(OxMemStream& payload) : offset(payload.Read<int32_t>()) { payload.ReadList<int16_t>(rows); }

    int32_t offset;
    std::vector<DBRankTable> rows;
};

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

// True from 0 up to kWorldLeague - 1, so the world league itself is refused along with negative
// ids.
bool isOrdinaryRegion(int region)
{
    return region >= 0 && region < kWorldLeague;
}

void setMyRegion(int16_t region)
{
    model().m_MyInfo.m_sRegion = region;
    Lobby().with(&GmUIMainLayer::RefreshMyRegion);
}

void startRanking(RankList list)
{
    model().RemoveRankList();
    model().m_bRankListEnd = false;
    // The first page has offset 0 as well, so takePage finds the two equal and leaves the end flag
    // false.
    model().m_sRankLastOffset = 0;
    Lobby().with(list == RankList::League ? &GmUIMainLayer::RemoveMyLeagueRanksItems
                                          : &GmUIMainLayer::RemoveRegionRanksItems);
}

void takePage(const RankPage& page, RankList list)
{
    if (page.offset == 0)
        startRanking(list);
    // After page 0, a page at offset 50 with rows stores 50 and keeps the list open. An empty page
    // at 50 sets the end flag and leaves the stored offset at 0. Offset 40000 does not fit
    // int16_t, so it also ends the list, though its rows are still added below.
    if (page.offset != model().m_sRankLastOffset) {
        // An offset that cannot be stored would wrap round, so it ends the list too.
        model().m_bRankListEnd = page.rows.empty() || !std::in_range<int16_t>(page.offset);
        if (!model().m_bRankListEnd)
            model().m_sRankLastOffset = static_cast<int16_t>(page.offset);
    }
    // The row is stored first, and the lobby call is given the model's own entry rather than the
    // page's copy. Arguments are evaluated before the call, so storing does not depend on the
    // panel.
    for (const DBRankTable& row : page.rows)
        Lobby().with(&GmUIMainLayer::RefreshAddRank, model().m_listRank.emplace_back(row), list);
}

void showPanelOf(RankList list)
{
    Lobby()
        .with(&GmUIMainLayer::ShowRegionRankPage, list == RankList::Region)
        .with(&GmUIMainLayer::ShowFriendRankPage, false)
        .with(&GmUIMainLayer::ShowMyLeagueRankPage, list == RankList::League);
}

void takeSeasonResults(OxMemStream& payload)
{
    GmClientModel& me = model();
    // This overwrites the player's region with the one from the answer. The comparison below
    // therefore sets last season's league against the new region.
    payload >> me.m_nLastSeasonVal1 >> me.m_nLastSeasonVal2 >> me.m_sLastSeasonPlayCnt >> me.m_MyInfo.m_sRegion >>
        me.m_sLastSeasonLeague;
    me.m_vecFriendLastSeasonScore.clear();
    payload.ReadList<int16_t>(me.m_vecFriendLastSeasonScore);
    // Read apart from the other values because it follows the friends' list in the payload.
    payload >> me.m_nLastSeasonScore;

    me.m_bSeasonReward = true;
    SendWhenConnected(&GmClientSelect::ReqKeep);
    // A player who stays in the same league still gets the reward flag and the ReqKeep above, but
    // needs no new league ranking.
    if (me.m_sLastSeasonLeague == me.m_MyInfo.m_sRegion)
        return;
    // Reached after a change of league, so the flag marks entering the world league, not remaining
    // in it.
    if (me.m_MyInfo.m_sRegion == kWorldLeague)
        me.m_bEnterWorldLeague = true;
    AskForMyLeague();
}

} // namespace

void GmClientSelect::AddRankingsHandlers()
{
    Handle(Answer::ReqChangeRegionSucc, &GmClientSelect::ReqChangeRegionSucc);
    Handle(Answer::ReqChangeRegionFail, &GmClientSelect::ReqChangeRegionFail);
    Handle(Answer::ReqRegionChangeByDiamondSucc, &GmClientSelect::ReqRegionChangeByDiamondSucc);
    Handle(Answer::ReqMyLeagueRankByOffsetSucc, &GmClientSelect::ReqMyLeagueRankByOffsetSucc);
    Handle(Answer::ReqRegionRankByOffsetSucc, &GmClientSelect::ReqRegionRankByOffsetSucc);
    Handle(Answer::ReqRegionRankByOffsetFail, &GmClientSelect::ReqRegionRankByOffsetFail);
    Handle(Answer::ReqLadderRankSucc, &GmClientSelect::ReqLadderRankSucc);
    Handle(Answer::ReqLastResetTimeStampAndAwardWiramAck, &GmClientSelect::ReqLastResetTimeStampAndAwardWiramAck);
    Acknowledge({Answer::ReqMyLeagueRankByOffsetFail, Answer::ReqRegionChangeByDiamondFail, Answer::ReqLadderRankFail});
}

void GmClientSelect::ReqChangeRegionSucc(OxMemStream& payload)
{
    const auto region = payload.Read<int16_t>();
    logLine("%s(%d)", "ReqChangeRegionSucc", region);
    if (!isOrdinaryRegion(region))
        return;
    setMyRegion(region);
    if (model().m_bTutorial)
        Lobby().with(&GmUIMainLayer::ShowTutorial, true, GmUIMainLayer::TourStep::Welcome);
    AskForMyLeague();
}

void GmClientSelect::ReqChangeRegionFail(OxMemStream& payload)
{
    model().ShowErr(payload.Read<uint8_t>());
    logLine("%s", "ReqChangeRegionFail");
}

void GmClientSelect::ReqRegionChangeByDiamondSucc(OxMemStream& payload)
{
    // For a region that is not ordinary the balance is left unread and nothing is stored. The
    // selection popup closes either way.
    if (const auto region = payload.Read<int16_t>(); isOrdinaryRegion(region)) {
        payload >> model().m_MyInfo.m_nDia;
        setMyRegion(region);
        Lobby().with(&GmUIMainLayer::RefreshDiamondCount);
        AskForMyLeague();
    }
    Lobby().with(&GmUIMainLayer::ShowRegionSelectWithSpecialPop, false);
}

void GmClientSelect::ReqMyLeagueRankByOffsetSucc(OxMemStream& payload)
{
    Lobby().with(&GmUIMainLayer::RefreshMyRegion);
    model().m_nRankPageType = RankList::League;
    // Two rank values stand before the page when this byte is 1. With any other value the page
    // begins at once, so reading them regardless would take its offset for a rank.
    if (const bool withMyRank = payload.Read<int8_t>() == 1; withMyRank)
        payload >> model().m_nMyLeagueRank >> model().m_nMyLeagueRank2;
    takePage(RankPage(payload), RankList::League);
    showPanelOf(RankList::League);
}

void GmClientSelect::ReqRegionRankByOffsetSucc(OxMemStream& payload)
{
    Lobby().with(&GmUIMainLayer::ShowRegionSelectWithSpecialPop, false);
    const auto region = payload.Read<int16_t>();
    const RankPage page(payload);
    // Returning here, before the model is touched, keeps the ranking that was on show. An empty
    // page at a later offset must pass, because takePage uses it to end the list.
    if (region == kWorldLeague && page.offset == 0 && page.rows.empty()) {
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::WorldLeagueEmpty));
        return;
    }
    model().m_nRankRegion = region;
    model().m_nRankPageType = RankList::Region;
    showPanelOf(RankList::Region);
    Lobby().with(&GmUIMainLayer::RefreshLeagueRegion, region);
    takePage(page, RankList::Region);
}

void GmClientSelect::ReqRegionRankByOffsetFail(OxMemStream& payload)
{
    setMyRegion(payload.Read<int16_t>());
    AskForMyLeague();
}

void GmClientSelect::ReqLadderRankSucc(OxMemStream& payload)
{
    // The leading colons are needed: inside this class, plain Handle finds the member function
    // that registers answers.
    const ::Handle<GmUILadder> ladder = FindPop<GmUILadder>(Lobby());
    if (!ladder)
        return;
    const auto page = payload.Read<int16_t>();
    std::vector<DBRankTable> rows;
    payload.ReadList<int16_t>(rows);

    ladder->ShowUI(true);
    // Page 0 empties the model's list and the popup together; later pages are appended to both.
    if (page == 0) {
        model().m_listLadderRank.clear();
        ladder->RemoveAllItem();
    }
    ladder->SetPage(page, static_cast<int>(rows.size()));
    for (const DBRankTable& row : rows)
        ladder->AddDBRankTable(model().m_listLadderRank.emplace_back(row));
}

void GmClientSelect::ReqLastResetTimeStampAndAwardWiramAck(OxMemStream& payload)
{
    DBUserTable& me = model().m_MyInfo;
    // Runs before the kind is read, so the season's count and score are reset even for a kind that
    // neither branch knows.
    me.m_sSeasonPlayCnt = 0;
    me.m_nLeagueScore = kNoScore;

    const SeasonEnd kind{payload.Read<int8_t>()};
    if (kind == SeasonEnd::WithResults) {
        takeSeasonResults(payload);
    } else if (kind == SeasonEnd::WithoutResults) {
        payload >> me.m_sRegion;
        AskForMyLeague();
    }
}
