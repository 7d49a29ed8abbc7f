#pragma once

#include "match/board/Board.h"
#include "match/effects/EWhenBoard.h"

/// Queues the effects of one legal move, which has been applied to the board. They are all queued in one frame, so
/// their times share one origin.
class MoveTimeline {
public:
    struct Setting {
        bool mine;
        /// A replay hurries over corners, and its managers are silent.
        bool replay;
        float flipFps;
    };

    MoveTimeline(Board& board, Stone& placed, const BoardFlipInfo& flips, Setting setting)
        : m_board(board), m_placed(placed), m_flips(flips), m_setting(setting)
    {
    }

    /// True when that includes a manager's comment.
    bool Queue();

private:
    void AnnounceBigMove();
    void QueueArrows(float pause);
    void QueueFlips(float pause);
    void QueueCornerCapture();
    /// True when the new stone's own row or column is full.
    bool QueueLights(float at);
    bool QueueLineFull(const Stone& stone, float at);
    void QueueComment(float at, EWhenBoard mine, EWhenBoard theirs);

    Board& m_board;
    Stone& m_placed;
    const BoardFlipInfo& m_flips;
    Setting m_setting;
};
