/*
 * Plays through the game by sending requests and running game time until the answers have arrived.
 * The answers fill the client model, and later requests take their ids from it, so the order
 * within a leg matters. The legs build on each other too: sign in, start the tutorial, enter the
 * lobby, and from there browse, play or watch.
 */
#include "common/Outing.h"

#include "app/services/LocalConfigData.h"
#include "match/screen/GmHudlayer.h"
#include "protocol/GmNetworkManager.h"
#include "standin/Servers.h"

namespace {

using Session = GmClientSelect;

constexpr const char* kNickname = "Tester";
constexpr standin::Balances kRiches = {.coins = 1'000'000, .dia = 10'000, .hearts = 5};
/// Seconds of game time.
constexpr double kPatience = 60;
constexpr double kGlance = 0.1;
constexpr double kFinalCountSeconds = 15;

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

// Gives a copy, and a default element for an empty list, so the request still goes out, with a
// default id, where front() would be undefined.
template <class List>
auto firstOf(const List& list)
{
    return list.empty() ? typename List::value_type{} : list.front();
}

bool isMatchOver()
{
    return !MatchScreen() || MatchScreen()->IsGameEnded();
}

// Gives null when it is not the player's turn or no stone is marked as playable.
const Stone* firstHint()
{
    for (const Stone* stone : MatchBoard().GetPlayingStones())
        if (stone->m_bEnablePlace && model().IsPlayersTurn())
            return stone;
    return nullptr;
}

} // namespace

bool Outing::waitUntil(const std::function<bool()>& condition)
{
    // Counts game time, not real time: 60 seconds in steps of 0.1 are about 600 steps. A game that
    // has ended stops the wait at once.
    for (double waited = 0; waited < kPatience && !m_game.hasEnded(); waited += kGlance) {
        if (condition())
            return true;
        m_game.step(kGlance);
    }
    return false;
}

bool Outing::waitFor(ESceneType scene)
{
    const bool reached = waitUntil([&] { return m_game.scene() == scene; });
    m_game.step(1);
    m_game.stats();
    return reached;
}

bool Outing::waitForAnswer()
{
    // A missing session counts as still waiting, so a lost connection uses up the patience and
    // gives false.
    return waitUntil([] { return ConnectedGameSession() && !ConnectedGameSession()->IsExistPacketWait(); });
}

template <class Request, class... Arguments>
bool Outing::ask(Request request, Arguments... arguments)
{
    // A request made while another is awaited would be dropped, so the earlier answer has to come
    // first. True means that nothing is awaited any more, not that the server agreed.
    if (!waitForAnswer())
        return false;
    SendWhenConnected(request, arguments...);
    m_game.step(kGlance);
    m_game.stats();
    return waitForAnswer();
}

bool Outing::signIn()
{
    LocalConfigData::m_pInst->m_bTermsAccepted = true;
    return waitForAnswer();
}

bool Outing::startTutorial()
{
    return ask(&Session::ReqFirstSelectCharAndNick, kNickname, 0) && waitFor(ESceneType::Match);
}

bool Outing::enterLobby()
{
    if (!ask(&Session::ReqTutorialComplete, 0))
        return false;
    // Set before the user info is requested, so that its answer brings the new balances.
    m_game.servers()->setBalances(kNickname, kRiches);
    model().m_bTutorial = false;
    return ask(&Session::ReqUserInfo) && waitFor(ESceneType::Lobby);
}

// A purchase that fails does not stop the rest, as only the last request decides the result.
bool Outing::browse()
{
    ask(&Session::ReqCouponAward, standin::kSampleCoupon);
    ask(&Session::ReqBuyChar, 1);
    ask(&Session::ReqBuyBadge, 1);
    ask(&Session::ReqUpgradeBadge, firstOf(model().m_vecItemBadge).m_llId);
    ask(&Session::ReqChangeBadge, firstOf(model().m_vecItemBadge).m_llId);
    ask(&Session::ReqBadgeInitOption, firstOf(model().m_vecItemBadge).m_llId);
    ask(&Session::ReqRegionChangeByDiamond, 1);
    for (const auto list : {&Session::ReqKeep, &Session::ReqMySkinList, &Session::ReqMyAppellationList,
                            &Session::ReqDayArchivement, &Session::ReqAllArchivement, &Session::ReqReplayListMy,
                            &Session::ReqFriendAddListAndRecommend, &Session::ReqLastResetTimeStampAndAward})
        ask(list);
    ask(&Session::ReqUseKeep, firstOf(model().m_listKeep).m_llKeepId);
    ask(&Session::ReqMyLeagueRankByOffset, 0, 1);
    ask(&Session::ReqRegionRankByOffset, 1, 0);
    ask(&Session::ReqLadderRank, 0);

    // A copy, since the answers to the requests below may change the list.
    const DBRankTable leader = firstOf(model().m_listLadderRank);
    ask(&Session::ReqSearchUser, leader.m_strNick);
    ask(&Session::ReqFriend, leader.m_llUserId);
    ask(&Session::ReqFriendRankScore, std::vector{leader.m_llUserId});
    return ask(&Session::ReqTargetUserInfo, leader.m_llUserId, 0);
}

bool Outing::playMove()
{
    if (!waitUntil([] { return isMatchOver() || firstHint(); }) || isMatchOver())
        return false;
    // No game time passes between the wait and this line, so the hint found there still stands.
    const Stone& hint = *firstHint();
    return ask(&Session::ReqReverce, hint.m_cRow, hint.m_cCol);
}

bool Outing::startMatch()
{
    return ask(&Session::ReqEnterRoom, RoomClass::kSinglePlay, 0) && waitFor(ESceneType::Match) && playMove() &&
           ask(&Session::ReqEmoticon, 0) && playMove();
}

bool Outing::finishMatch()
{
    // The loop also ends when a move fails or the patience runs out, hence the check for the end
    // of the match below.
    while (playMove()) {
    }
    m_game.step(kFinalCountSeconds);
    return isMatchOver() && ask(&Session::ReqRandomGift, 0, model().m_GameResult.m_sResultGiftId);
}

bool Outing::leaveMatch()
{
    return ask(&Session::ReqLeaveRoom) && waitFor(ESceneType::Lobby);
}

bool Outing::watchMatch()
{
    return ask(&Session::ReqWatchingRoomList, 0) &&
           ask(&Session::ReqEnterObserver, firstOf(model().m_vecWatchingRoom).m_nRoomId) && waitFor(ESceneType::Match);
}

bool Outing::leaveWatchedMatch()
{
    return ask(&Session::ReqLeaveObserver) && waitFor(ESceneType::Lobby);
}

bool Outing::watchReplay()
{
    return ask(&Session::ReqReplayList, 0) &&
           ask(&Session::ReqReplayTarget, firstOf(model().m_listReplay).m_llReplayId, 0) && waitFor(ESceneType::Match);
}
