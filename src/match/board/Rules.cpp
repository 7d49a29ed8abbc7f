/*
 * Decides moves by walking outward from a cell in eight directions. LegalMove has CountEnclosed
 * count the enemy stones trapped each way and, when asked to apply, has Flip turn them.
 * Separately, IsCurrentEndLineFull collects a column or row that is all one colour.
 */
#include "match/board/Board.h"

#include <algorithm>

namespace {

/// In the order in which the effects of a move are played.
constexpr CellPos kDirections[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr CellPos kAlongColumn{1, 0};
constexpr CellPos kAlongRow{0, 1};

CellPos walk(CellPos from, CellPos step, int distance)
{
    return {from.row + step.row * distance, from.col + step.col * distance};
}

} // namespace

bool Board::LegalMove(int row, int col, int color, bool apply, BoardFlipInfo* info)
{
    const CellPos cell{row, col};
    if (!IsColor(color) || GetValue(cell) != CellValue::kEmpty)
        return false;

    bool legal = false;
    for (const CellPos step : kDirections) {
        const int count = CountEnclosed(cell, step, color);
        // Flip begins one step away from the cell, so the played cell itself is still empty after
        // an applied move.
        if (count > 0 && apply)
            Flip(cell, step, count, info);
        legal |= count > 0;
    }
    return legal;
}

bool Board::HasLegalMove(int color)
{
    return std::ranges::any_of(m_Stones,
                               [&](const Stone& stone) { return LegalMove(stone.m_cRow, stone.m_cCol, color); });
}

int Board::CountEnclosed(CellPos from, CellPos step, int color) const
{
    int count = 0;
    // Dark on (3, 4), with light on (4, 4) and dark on (5, 4): step {1, 0} counts one and stops at
    // the dark stone, so the result is 1. If (5, 4) were empty, nothing would be enclosed and the
    // result would be 0.
    while (GetValue(walk(from, step, count + 1)) == GetOtherType(color))
        ++count;
    return GetValue(walk(from, step, count + 1)) == color ? count : 0;
}

void Board::Flip(CellPos from, CellPos step, int count, BoardFlipInfo* info)
{
    for (int distance = 1; distance <= count; ++distance) {
        const CellPos cell = walk(from, step, distance);
        Stone* stone = GetStone(cell.row, cell.col);
        stone->m_cType = GetOtherType(stone->m_cType);
        if (info)
            info->m_Flipped.push_back(stone);
    }
    if (info) {
        // Needs a count above zero, as LegalMove ensures; the last stone added is the farthest
        // from the played cell.
        info->m_LineEnds.push_back(info->m_Flipped.back());
        info->m_nCount += count;
    }
}

bool Board::IsCurrentEndLineFull(int row, int col, std::vector<Stone*>& out)
{
    // Both lines are tested before the results are combined, or a full column would keep a full
    // row out of the list. When both are full, the stone at their crossing is listed twice.
    const bool columnFull = AppendIfFull({1, col}, kAlongColumn, out);
    const bool rowFull = AppendIfFull({row, 1}, kAlongRow, out);
    return columnFull || rowFull;
}

bool Board::AppendIfFull(CellPos first, CellPos step, std::vector<Stone*>& out)
{
    const int8_t color = GetValue(first);
    std::vector<Stone*> line;
    for (CellPos cell = first; IsColor(color) && GetValue(cell) == color; cell = walk(cell, step, 1))
        line.push_back(GetStone(cell.row, cell.col));
    if (line.size() != kBoardSize)
        return false;
    out.insert(out.end(), line.begin(), line.end());
    return true;
}
