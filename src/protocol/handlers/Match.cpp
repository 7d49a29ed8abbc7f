/*
 * Takes a match from the room through its start and its turns to the result. A start or a re-entry
 * resets the model, seats the players and reads the first state of the board before the match
 * screen is told to begin. During play the packets update the shared board and the clock or are
 * passed on to the screen. The end overwrites the profile with the server's totals and leaves
 * flags in the model for a review, a new level or a rematch.
 */
#include "app/GmSceneManager.h"
#include "app/Sounds.h"
#include "app/tables/CommonDataList.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "match/screen/GmHudlayer.h"
#include "protocol/GmClientSelect.h"
#include "protocol/model/GmGameInfo.h"

#include <cmath>

namespace {

constexpr size_t kPlayersInMatch = 2;
constexpr int kGamesBetweenReviewAsks = 5;
constexpr float kLongestTurnSeconds = 999;
constexpr float kLongestMatchSeconds = 24 * 60 * 60;

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

void changeScene(ESceneType scene)
{
    GmSceneManager::m_pInst->ChangeScene(scene);
}

/// Never negative, beyond `most` or not a number.
float readSeconds(OxMemStream& payload, float most)
{
    const auto seconds = payload.Read<float>();
    // A comparison with something that is not a number is false, so it ends at 0 just like -3.
    // With a limit of 999, 1200 becomes 999 and 20 stays 20.
    return seconds > 0 ? std::min(seconds, most) : 0;
}

/// `kNoColor` for what is no colour.
int8_t readColor(OxMemStream& payload)
{
    return static_cast<int8_t>(CheckedRange("colour", payload.Read<int8_t>(), kNoColor, CellValue::kLight, kNoColor));
}

void passOnTurn(OxMemStream& payload, void (GmHudlayer::*notice)(int8_t, float))
{
    const int8_t color = readColor(payload);
    const float limit = readSeconds(payload, kLongestTurnSeconds);
    // The screen hears nothing of a turn whose colour was not valid.
    if (IsColor(color))
        MatchScreen().with(notice, color, limit);
}

void beginOwnMatch()
{
    // A flag left over from watching a match would make NoticeGameOver return before it reads the
    // result.
    model().m_bObserver = model().m_bReplay = false;
    model().ResetMatch();
}

BoardUser& readPlayer(OxMemStream& payload)
{
    BoardUser user;
    payload >> user;
    // Worked out here by comparing ids; readStartingPlayer relies on it to choose whose purse it
    // fills.
    user.m_bMe = user.m_llUserId == model().m_MyInfo.m_llUserId;
    return model().AddPlayer(std::move(user));
}

/// With what is left of the player's purse after the entry fee.
void readStartingPlayer(OxMemStream& payload)
{
    BoardUser& user = readPlayer(payload);
    // The packet has a purse for each player. The other player's must be read as well to reach the
    // next entry, so it goes into this throwaway profile and mine stays untouched.
    DBUserTable unkept;
    DBUserTable& purse = user.m_bMe ? model().m_MyInfo : unkept;
    payload >> user.m_strText2 >> purse.m_llCoin >> purse.m_sTicketCnt;
}

void readMyJewels(OxMemStream& payload)
{
    const auto jewels = payload.Read<std::array<int8_t, kJewelKindCount>>();
    // The counts belong to the player marked as me; if the board has none, they are read and
    // dropped.
    if (BoardUser* me = MatchBoard().GetMe())
        std::ranges::copy(jewels, me->m_nJewelCnt.begin());
}

/// Into the result and the profile. Returns the room class in which a rematch would be played.
uint8_t readGameOver(OxMemStream& payload, GameResult& result, DBUserTable& profile)
{
    // Result and profile fields alternate in the packet, so the reads keep its order and are not
    // grouped by where they go.
    result.m_cResultWinner = readColor(payload);
    result.m_nResultB = payload.Read<int16_t>();
    payload >> result.m_nResultScore >> result.m_nResultD;
    payload >> result.m_nResultE >> result.m_nResultF >> result.m_nResultG >> result.m_nResultH;
    // These are new totals that replace the old ones, so a caller who needs the old level must
    // work it out before this call.
    payload >> profile.m_nExp >> profile.m_nWin >> profile.m_nLose >> profile.m_nDraw;
    payload >> profile.m_llCoin >> profile.m_nDia >> profile.m_nLeagueScore >> profile.m_nExtra4;
    result.m_nResultP = profile.m_nExtra4;
    payload >> result.m_cResultQ >> result.m_cResultR >> result.m_cResultS >> profile.m_sInItemCnt;
    payload >> result.m_cResultMission >> result.m_sResultGiftId;
    const auto rematchRoom = payload.Read<uint8_t>();
    payload >> result.m_nResultGameId >> profile.m_nLadderScore;
    return rematchRoom;
}

/// To a player who has not beaten another player; the lobby asks.
void offerRematch(uint8_t roomClass)
{
    GmClientModel& client = model();
    Board& board = MatchBoard();
    const BoardUser* enemy = board.GetEnemy();
    // No offer goes to guests, in the tutorial, after a game against no other player, when either
    // side is missing from the board, or to the winner. A result without a winner differs from my
    // colour, so it leads to an offer too.
    if (client.m_bGuest || client.m_bTutorial || board.m_cMatchKind == Board::kSinglePlay || !board.GetMe() || !enemy ||
        client.m_cMyColor == client.m_GameResult.m_cResultWinner)
        return;
    client.m_bRematch = true;
    client.m_llRematchUserId = enemy->m_llUserId;
    client.m_strRematchNick = enemy->m_strNick;
    client.m_byRematchRoomType = roomClass;
}

} // namespace

void GmClientSelect::AddMatchHandlers()
{
    Acknowledge({Answer::ReqMakeRoomSucc, Answer::ReqMakeRoomFail, Answer::ReqReverceFail, Answer::NoticeOverTime});
    Handle(Answer::ReqEnterRoomSuccU, &GmClientSelect::ReqEnterRoomSuccU);
    Handle(Answer::ReqEnterRoomFail, &GmClientSelect::ReqEnterRoomFail);
    Handle(Answer::ReqLeaveRoomSucc, &GmClientSelect::ReqLeaveRoomSucc);
    Handle(Answer::ReqLeaveRoomFail, &GmClientSelect::ReqLeaveRoomFail);
    Handle(Answer::ReqReEnterGameSucc, &GmClientSelect::ReqReEnterGameSucc);
    Handle(Answer::ReqReEnterGameFail, &GmClientSelect::ReqReEnterGameFail);
    Handle(Answer::NoticeStartGame, &GmClientSelect::NoticeStartGame);
    Handle(Answer::NoticeOnBoardStartInfo, &GmClientSelect::NoticeOnBoardStartInfo);
    Handle(Answer::NoticeTurn, &GmClientSelect::NoticeTurn);
    Handle(Answer::NoticeOneMoreTurn, &GmClientSelect::NoticeOneMoreTurn);
    Handle(Answer::ReqReverceSucc, &GmClientSelect::ReqReverceSucc);
    Handle(Answer::ReqEmoticonM, &GmClientSelect::ReqEmoticonM);
    Handle(Answer::NoticeGameTime, &GmClientSelect::NoticeGameTime);
    Handle(Answer::NoticeMissionCompleteU, &GmClientSelect::NoticeMissionCompleteU);
    Handle(Answer::NoticeGameOver, &GmClientSelect::NoticeGameOver);
}

// Rooms

void GmClientSelect::ReqEnterRoomSuccU(OxMemStream& /*payload*/)
{
    Lobby()
        .with(&GmUIMainLayer::ShowRoomChoicePop, false, true)
        .with(&GmUIMainLayer::ShowSearchUserPop, true)
        .with(&GmUIMainLayer::SetSearchUserPopType, GmUIMainLayer::ESearchUserType::Matchmaking);
}

void GmClientSelect::ReqEnterRoomFail(OxMemStream& payload)
{
    model().ShowErr(payload.Read<uint8_t>());
}

void GmClientSelect::ReqLeaveRoomSucc(OxMemStream& /*payload*/)
{
    changeScene(ESceneType::Lobby);
}

/// The match screen's buttons are dead by now, so it is left all the same.
void GmClientSelect::ReqLeaveRoomFail(OxMemStream& /*payload*/)
{
    logLine("%s", "ReqLeaveRoomFail");
    changeScene(ESceneType::Lobby);
}

// The start

void GmClientSelect::NoticeStartGame(OxMemStream& payload)
{
    // The reset must come before the reads below, since they fill the match that it prepares.
    beginOwnMatch();
    changeScene(ESceneType::Match);
    Board& board = MatchBoard();
    payload.Repeat(payload.Read<uint8_t>(), [&] { readStartingPlayer(payload); });
    payload >> board.m_cMatchKind;
    // Read into a variable first because C++ does not fix the order in which arguments are
    // evaluated; with both reads inside the call, the second value could be taken from the stream
    // first.
    const auto hearts = payload.Read<int32_t>();
    GmGameInfo::m_pInst->SetHearts(hearts, payload.Read<int64_t>());
    board.m_cTurn = readColor(payload);
    payload >> board.m_cMission;
    MatchScreen().with(&GmHudlayer::PlayStartVSSequence);
}

void GmClientSelect::NoticeOnBoardStartInfo(OxMemStream& payload)
{
    // Without a match screen the whole packet is passed over, and the position in the model stays
    // as it was.
    if (!MatchScreen())
        return;
    model().ReadStartPosition(payload);
    logLine("%s", "NoticeOnBoardStartInfo");
    MatchScreen()->OnGameStart(false);
}

void GmClientSelect::ReqReEnterGameSucc(OxMemStream& payload)
{
    beginOwnMatch();
    Board& board = MatchBoard();
    payload.Repeat(payload.Read<int8_t>(), [&] { readPlayer(payload); });
    // The order differs from NoticeStartGame: the position follows the players directly, and the
    // kind of match, the turn and the mission come after it.
    model().ReadStartPosition(payload);
    payload >> board.m_cMatchKind;
    board.m_cTurn = readColor(payload);
    payload >> board.m_cMission;
    const auto completedMission = payload.Read<int8_t>();
    readMyJewels(payload);
    // With a player missing the match cannot go on. The scene has not changed yet, and either
    // answer to this request leads to the lobby.
    if (board.m_Users.size() < kPlayersInMatch)
        return ReqLeaveRoom();

    // The scene changes only after the packet has been read and the players counted; the calls to
    // the match screen have to stay below this line.
    changeScene(ESceneType::Match);
    board.SetCompleteMission(completedMission);
    // True marks a return to a running game; NoticeOnBoardStartInfo passes false for a fresh one.
    MatchScreen().with(&GmHudlayer::OnGameStart, true);
    GmHudlayer::ReserveHints();
    MatchScreen().with(&GmHudlayer::SetMyTurnEffect, model().IsPlayersTurn());
}

void GmClientSelect::ReqReEnterGameFail(OxMemStream& /*payload*/)
{
    changeScene(ESceneType::Lobby);
}

// Play

void GmClientSelect::NoticeTurn(OxMemStream& payload)
{
    passOnTurn(payload, &GmHudlayer::NoticeTurn);
}

void GmClientSelect::NoticeOneMoreTurn(OxMemStream& payload)
{
    passOnTurn(payload, &GmHudlayer::NoticeOneMoreTurn);
}

void GmClientSelect::ReqReverceSucc(OxMemStream& payload)
{
    const auto [color, row, col] = payload.Read<std::array<int8_t, 3>>();
    payload.Read<int32_t>(); // Unused.
    // The effects are worked out on the board as it was; then the server's cells hold.
    MatchScreen().with(&GmHudlayer::OnReversi, color, row, col);
    MatchBoard().ReadCells(payload);
    // Comes after the server's cells are in, so the count is refreshed from them and not from the
    // board before the move.
    MatchScreen().with(&GmHudlayer::RefreshBoardStoneCount);
}

void GmClientSelect::ReqEmoticonM(OxMemStream& payload)
{
    // The id is read before the call, not inside it, because the emoticon's byte follows it and
    // the order of arguments is not fixed.
    const bool mine = payload.Read<int64_t>() == model().m_MyInfo.m_llUserId;
    MatchScreen().with(&GmHudlayer::SetEmoticon, mine, payload.Read<int8_t>());
    playSound(Sound::Emoticon);
}

void GmClientSelect::NoticeGameTime(OxMemStream& payload)
{
    const float seconds = readSeconds(payload, kLongestMatchSeconds);
    model().m_fServerGameTime = seconds;
    // The local clock keeps its whole seconds and takes over the server's fraction, so both tick
    // at the same moment. With 41.9 here and 43.25 from the server it becomes 41.25.
    model().m_fGameTime = std::trunc(model().m_fGameTime) + (seconds - std::trunc(seconds));
}

void GmClientSelect::NoticeMissionCompleteU(OxMemStream& /*payload*/)
{
    // The notice does not say which mission was completed; it is the one the board was given at
    // the start.
    MatchBoard().SetCompleteMission(MatchBoard().m_cMission);
}

void GmClientSelect::NoticeGameOver(OxMemStream& payload)
{
    GmClientModel& client = model();
    // An observer has no part in the result, so the packet stays unread and the profile and its
    // flags do not change.
    if (client.m_bObserver) {
        MatchScreen().with(&GmHudlayer::OnObserverEndGame);
        return;
    }
    DBUserTable& profile = client.m_MyInfo;
    // Has to be taken before readGameOver, which overwrites the experience; the two levels are
    // compared below.
    const int levelBefore = CommonDataList::m_pInst->GetLvByExp(profile.m_nExp);
    const uint8_t rematchRoom = readGameOver(payload, client.m_GameResult, profile);
    ++profile.m_sSeasonPlayCnt;
    // Tested once the new totals are in: 10 games played raise the question, 11 do not, and a
    // player who has had the reward is not asked again.
    if (profile.GetGamesPlayed() % kGamesBetweenReviewAsks == 0 && !profile.HasFlag(ProfileFlag::kReviewRewarded))
        client.m_bReviewAsk = true;
    if (levelBefore < CommonDataList::m_pInst->GetLvByExp(profile.m_nExp))
        client.m_bLevelUp = true;

    MatchBoard().SetCompleteMission(client.m_GameResult.m_cResultMission);
    MatchScreen().with(&GmHudlayer::OnGameEnd, client.m_GameResult.m_cResultWinner);
    // Depends on the winner that readGameOver has stored in the model, so it cannot move above
    // that call.
    offerRematch(rematchRoom);
}
