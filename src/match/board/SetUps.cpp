/*
 * Puts the board into fixed positions for guest play, replays and the tutorial. Each set-up ends
 * in LayOut, which writes cell values only; LayOutLesson adds the redraw, the hints and the turn
 * notice that a lesson needs.
 */
#include "match/board/Board.h"
#include "match/screen/GmHudlayer.h"

namespace {

/// In seconds: the tutorial does not hurry anybody.
constexpr float kLessonTurnLimit = 99;

} // namespace

void Board::RefreshWithGuestPan()
{
    m_cTurn = CellValue::kDark;
    RefreshWithReplayInit();
}

void Board::RefreshWithReplayInit()
{
    // The colour to move gets (4, 5) and (5, 4), so a replay whose first turn is light starts with
    // the colours swapped.
    LayOut(IsColor(m_cTurn) ? m_cTurn : CellValue::kDark, {{4, 5}, {5, 4}}, {{4, 4}, {5, 5}});
}

void Board::RefreshWithTutorialPanInit()
{
    LayOutLesson({}, {});
}

void Board::RefreshWithTutorialPanA()
{
    m_cTurn = CellValue::kDark;
    LayOutLesson({{4, 5}}, {{4, 4}});
}

void Board::RefreshWithTutorialPanB()
{
    m_cTurn = CellValue::kDark;
    // Dark has one legal move here, (5, 5), which flips both light stones: (5, 4) along the row
    // and (4, 5) along the column.
    LayOutLesson({{5, 3}, {3, 5}}, {{4, 5}, {5, 4}});
}

void Board::RefreshWithTutorialPanC()
{
    m_cTurn = CellValue::kDark;
    LayOutLesson({{3, 3}, {3, 7}, {4, 3}, {4, 5}, {5, 3}, {5, 5}, {6, 4}},
                 {{3, 5}, {3, 6}, {4, 4}, {5, 2}, {5, 4}, {6, 3}});
}

void Board::LayOutLesson(std::initializer_list<CellPos> dark, std::initializer_list<CellPos> light)
{
    LayOut(CellValue::kDark, dark, light);
    // Must come before the hints, because UpdateImediate hides empty cells and their hint effects.
    UpdateImediate();
    ShowEnablePlace();
    MatchScreen().with(&GmHudlayer::NoticeTurn, m_cTurn, kLessonTurnLimit);
}

/// Jewels and hints stay as they are.
void Board::LayOut(int8_t color, std::initializer_list<CellPos> own, std::initializer_list<CellPos> other)
{
    if (!HasStones())
        return;
    // Every cell is emptied first, since the loops below write only the cells they are given.
    for (Stone* stone : GetPlayingStones())
        stone->m_cType = CellValue::kEmpty;
    for (const CellPos cell : own)
        GetStone(cell.row, cell.col)->m_cType = color;
    for (const CellPos cell : other)
        GetStone(cell.row, cell.col)->m_cType = GetOtherType(color);
    if (GmClientModel::m_pInst)
        GmClientModel::m_pInst->ResetClocks();
}
