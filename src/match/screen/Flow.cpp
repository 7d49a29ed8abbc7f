/*
 * Opens and closes a match by queueing timed effects on the board. The opening is a versus panel
 * and then a turn of the board; a guest's match first sets up both players and the position here.
 * Every ending goes through PlayFinalCount, which stops the turn displays and queues the count
 * behind whatever the board still has to play. OnGameEnd then hangs the manager's comment and the
 * result on the start of that count, and GuestGameOver works out the result itself before calling
 * it.
 */
#include "engine/core/Log.h"
#include "match/effects/Cues.h"
#include "match/effects/EndCount.h"
#include "match/effects/Opening.h"
#include "match/screen/GmHudlayer.h"

namespace {

// In seconds.
constexpr float kVersusPanel = 5;
constexpr float kReplayRotationStart = 2;
constexpr float kRotation = 1;
constexpr float kFirstGuestTurn = 20;
constexpr float kPauseBeforeCount = 0.2f;
constexpr float kFinalCount = 5;
// This and the next are measured from the start of the count, not its end. The result opens half a
// second after the five-second count is over.
constexpr float kCountToComment = 4;
constexpr float kCountToResult = 5.5f;

constexpr int64_t kGuestId = -1000;
constexpr int64_t kComputerId = -1001;
constexpr int32_t kGuestLeagueScore = 5000;
constexpr int32_t kScorePerStone = 100;

EWhenBoard commentOn(int8_t winner)
{
    if (winner == kDraw)
        return EWhenBoard::Draw;
    return winner == GmClientModel::m_pInst->m_cMyColor ? EWhenBoard::Win : EWhenBoard::Lose;
}

/// What the server would have said; `lead` is the guest's, in stones.
GameResult guestResult(int lead)
{
    // The guest plays dark, so a lead of 12 gives a dark win and a score of 1200. A lead of -3
    // gives a light win and -300, while `m_nResultP` stops at 0.
    GameResult result;
    result.m_cResultWinner = lead > 0 ? CellValue::kDark : lead < 0 ? CellValue::kLight : kDraw;
    result.m_nResultScore = lead * kScorePerStone;
    result.m_nResultP = std::max(result.m_nResultScore, 0);
    result.m_cResultQ = 1;
    result.m_cResultR = lead > 0;
    result.m_cResultMission = 0;
    return result;
}

} // namespace

void GmHudlayer::PlayStartVSSequence()
{
    const bool replay = GmClientModel::m_pInst->m_bReplay;
    if (!replay)
        MatchBoard().Reserve<BoardStartManagerDirectReserve>(0, kVersusPanel);
    // Without the panel a replay turns the board from second 2 to 3; other matches wait for the
    // panel and turn it from 5 to 6.
    const float rotation = replay ? kReplayRotationStart : kVersusPanel;
    MatchBoard().Reserve<BoardStartRotateEff>(rotation, rotation + kRotation);
}

void GmHudlayer::OnGuestStart()
{
    logLine("%s", "OnGuestStart");
    GmClientModel& model = *GmClientModel::m_pInst;
    model.m_MyInfo.m_nLeagueScore = kGuestLeagueScore;
    model.ResetMatch();
    model.AddLocalPlayer(kGuestId, "Guest", CellValue::kDark, true);
    model.AddLocalPlayer(kComputerId, "Other", CellValue::kLight, false);
    MatchBoard().m_cMatchKind = Board::kSinglePlay;

    // The players have to be in place by now, since the screen is dressed for them, and the stones
    // are counted only after the position is laid out.
    OnGameStart(true);
    SetGuestPanInit();
    RefreshBoardStoneCount();
    PlayStartVSSequence();
    NoticeTurn(CellValue::kDark, kFirstGuestTurn);
    logLine("%s end", "OnGuestStart");
}

float GmHudlayer::PlayFinalCount()
{
    m_bGameEnded = true;
    StopWatch();
    StopClockSound();
    StopAllTurnEffect();
    StopTurnString();

    // This reads the end of the queue before the count joins it. With effects queued until 10, the
    // count runs from 10.2 to 15.2.
    const float start = MatchBoard().GetReserveEndTime() + kPauseBeforeCount;
    MatchBoard().Reserve<BoardEndDirectReserve>(start, start + kFinalCount);
    return start;
}

void GmHudlayer::OnGameEnd(int8_t winner)
{
    // This has to come first: reserves queued earlier would push back the end time from which the
    // count starts.
    const float count = PlayFinalCount();
    const float comment = count + kCountToComment;
    MatchBoard().Reserve<BoardGameResultReserve>(count + kCountToResult, count + kCountToResult, winner);
    MatchBoard().Reserve<BoardManagerShowHide>(comment, comment + BoardManagerShowHide::kSeconds, commentOn(winner));
}

void GmHudlayer::GuestGameOver()
{
    GmClientModel& model = *GmClientModel::m_pInst;
    const Board& board = MatchBoard();
    model.m_GameResult = guestResult(board.CountStones(CellValue::kDark) - board.CountStones(CellValue::kLight));
    // A loss cannot take the score below 0: from 5000, losing by 12 stones leaves 3800.
    model.m_MyInfo.m_nLeagueScore = std::max(model.m_MyInfo.m_nLeagueScore + model.m_GameResult.m_nResultScore, 0);
    OnGameEnd(model.m_GameResult.m_cResultWinner);
}
