/*
 * Turns one move into queued effects with fixed times. The plain plan is a landing flash, arrows,
 * turning stones one after another, then lights on full lines. A big move shifts arrows and flips
 * by a pause, and a corner swaps the landing flash for a double flash, a comment and a flight,
 * with the rest moved later. The order of the calls matters, because some steps take their time
 * from the end of items queued before them.
 */
#include "match/effects/MoveTimeline.h"

#include "app/Sounds.h"
#include "match/effects/Cues.h"
#include "match/effects/MoveEffects.h"

namespace {

using EType = BoardReserve::EType;

// In seconds.
constexpr float kBigMovePause = 0.5f;
constexpr float kArrowStart = 0.2f;
constexpr float kCornerArrowStart = 5.5f;
constexpr float kReplayCornerArrowStart = 2;
constexpr float kFlipStart = 0.55f;
constexpr float kCornerFlipDelay = 5.3f;
constexpr float kFlipInterval = 0.1f;
constexpr float kWhiteBackStart = 0.2f;
constexpr float kWhiteBackEnd = 0.7f;
constexpr float kCutInDelay = 0.1f;
constexpr float kReplyDelay = 3;
constexpr float kCornerFlight = 1.8f;

} // namespace

bool MoveTimeline::Queue()
{
    const bool corner = m_placed.IsEdgeByEdge();
    const bool big = m_flips.m_nCount >= kBigMoveStones;
    if (!corner)
        m_board.Reserve<BoardTouchEff>(0, BoardTouchEff::kSeconds, &m_placed, m_flips.m_nCount);
    if (big)
        AnnounceBigMove();
    QueueArrows(big ? kBigMovePause : 0);
    QueueFlips(big ? kBigMovePause : 0);
    if (corner)
        QueueCornerCapture();

    // Has to follow QueueFlips, which queues the items whose end is asked for.
    const float lastFlip = m_board.GetReserveEndTimeByType(EType::StoneChanger);
    const bool lineFull = QueueLights(lastFlip);
    // The lights are queued in a replay too; only the comments are left out, hence false.
    if (m_setting.replay)
        return false;
    // A corner has had its comment from QueueCornerCapture, so a line that it fills gets none of
    // its own.
    if (lineFull && !corner)
        QueueComment(lastFlip, EWhenBoard::MyLineFull, EWhenBoard::EnemyLineFull);
    return lineFull || corner;
}

void MoveTimeline::AnnounceBigMove()
{
    playSound(Sound::BigMove);
    // The line ends are tinted only when stones turn in more than one direction.
    if (m_flips.m_LineEnds.size() > 1)
        for (Stone* end : m_flips.m_LineEnds)
            end->PlayTintEffectForFlipBegin();
}

void MoveTimeline::QueueArrows(float pause)
{
    const float atCorner = m_setting.replay ? kReplayCornerArrowStart : kCornerArrowStart;
    const float start = pause + (m_placed.IsEdgeByEdge() ? atCorner : kArrowStart);
    for (Stone* end : m_flips.m_LineEnds)
        m_board.Reserve<BoardArrowEffect>(start, start + BoardArrowEffect::kSeconds, &m_placed, end);
}

void MoveTimeline::QueueFlips(float pause)
{
    // In a plain move the stones start at 0.55, 0.65, 0.75 and so on. With a turn longer than 0.1
    // seconds, neighbours overlap.
    float start = pause + kFlipStart + (m_placed.IsEdgeByEdge() ? kCornerFlipDelay : 0);
    for (Stone* stone : m_flips.m_Flipped) {
        m_board.Reserve<BoardStoneChanger>(start, start + Stone::kLastFlipFrame / m_setting.flipFps, stone);
        start += kFlipInterval;
    }
}

void MoveTimeline::QueueCornerCapture()
{
    m_board.Reserve<BoardEdgeByEdgeWhiteBackEffect>(kWhiteBackStart, kWhiteBackEnd);
    float flight = 0;
    if (!m_setting.replay) {
        // The flash ends at 0.7, so the comment comes in at 0.8 and the flight waits until it has
        // gone. In a replay the flight starts at 0.
        const float cutIn = m_board.GetReserveEndTimeByType(EType::WhiteBack) + kCutInDelay;
        QueueComment(cutIn, EWhenBoard::MyCorner, EWhenBoard::EnemyCorner);
        // Single play adds a second comment, 3 seconds after the first one starts.
        if (m_board.m_cMatchKind == Board::kSinglePlay)
            QueueComment(cutIn + kReplyDelay, EWhenBoard::AfterMyCorner, EWhenBoard::AfterEnemyCorner);
        flight = cutIn + BoardManagerShowHide::kSeconds;
    }
    // This end is provisional: the item sets its own when it starts.
    m_board.Reserve<BoardEdgeByEdgeEffect>(flight, flight + kCornerFlight, &m_placed);
}

bool MoveTimeline::QueueLights(float at)
{
    // Only the new stone's lines decide the result. Lines filled through a turned stone are lit,
    // but bring no comment.
    const bool lineFull = QueueLineFull(m_placed, at);
    for (const Stone* stone : m_flips.m_Flipped)
        QueueLineFull(*stone, at);
    // Start and end are equal because the item does all its work in Start.
    m_board.Reserve<BoardFlipRoundEffect>(at, at, m_flips.m_Flipped);
    return lineFull;
}

bool MoveTimeline::QueueLineFull(const Stone& stone, float at)
{
    std::vector<Stone*> line;
    const bool full = m_board.IsCurrentEndLineFull(stone.m_cRow, stone.m_cCol, line);
    if (full)
        m_board.Reserve<BoardLineFullEffect>(at, at, stone.m_cRow, stone.m_cCol);
    return full;
}

void MoveTimeline::QueueComment(float at, EWhenBoard mine, EWhenBoard theirs)
{
    m_board.Reserve<BoardManagerShowHide>(at, at + BoardManagerShowHide::kSeconds, m_setting.mine ? mine : theirs);
}
