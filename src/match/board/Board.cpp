/*
 * Keeps the grid of stones and answers look-ups on cells and players. Init lays the cells out row
 * by row inside a ring of walls, whereas the server sends them column by column, so ReadCells
 * pairs the two through GetPlayingStones. Without a grid, cell look-ups give null or wall.
 */
#include "match/board/Board.h"

#include "protocol/model/FindRecord.h"
#include "protocol/model/GmClientModel.h"

#include <algorithm>

namespace {

constexpr int kFieldMask = 0b111;
constexpr int kJewelShift = 3;

void decodeCell(uint8_t byte, Stone& stone)
{
    using namespace CellValue;
    // Byte 17, or 010001 in bits, holds value 1 and jewel 2. The mask drops the two highest bits.
    const int jewel = byte >> kJewelShift & kFieldMask;
    stone.m_cType = static_cast<int8_t>(CheckedRange("cell value", byte & kFieldMask, kDark, kEmpty, kEmpty));
    stone.m_cJewel = static_cast<int8_t>(CheckedRange("jewel", jewel, kNoJewel, kJewelKindCount, kNoJewel));
}

} // namespace

Board& MatchBoard()
{
    return *GmClientModel::m_pInst->m_pBoard;
}

void Board::Init()
{
    ClearStones();
    for (int8_t row = 0; row < kGridSize; ++row) {
        for (int8_t col = 0; col < kGridSize; ++col) {
            Stone& stone = m_Stones.emplace_back();
            stone.m_cRow = row;
            stone.m_cCol = col;
            stone.m_cType = CellPos{row, col}.IsOnBoard() ? CellValue::kEmpty : CellValue::kWall;
        }
    }
    m_cTurn = kNoColor;
    m_cMission = m_cCompleteMission = kNoMission;
}

void Board::ClearStones()
{
    ClearBoardReserve();
    for (Stone& stone : m_Stones)
        stone.RemoveViews();
    m_Stones.clear();
}

Board Board::CopyPosition() const
{
    Board copy;
    copy.m_cMatchKind = m_cMatchKind;
    copy.m_Stones = m_Stones;
    // The copy must not point at the views of the real board, or trial moves could change what is
    // on screen.
    for (Stone& stone : copy.m_Stones)
        stone.m_pPictureBox = stone.m_pJewelEffect = nullptr;
    return copy;
}

Stone* Board::GetStone(int row, int col)
{
    // The ring makes a row 10 cells wide, so row 3, column 4 is at index 34.
    return HasStones() && CellPos{row, col}.IsOnBoard() ? &m_Stones[row * kGridSize + col] : nullptr;
}

int8_t Board::GetValue(CellPos cell) const
{
    return HasStones() && cell.IsOnBoard() ? m_Stones[cell.row * kGridSize + cell.col].m_cType : CellValue::kWall;
}

std::vector<Stone*> Board::GetPlayingStones()
{
    std::vector<Stone*> stones;
    for (int col = 1; col <= kBoardSize && HasStones(); ++col)
        for (int row = 1; row <= kBoardSize; ++row)
            stones.push_back(GetStone(row, col));
    return stones;
}

int Board::CountStones(int color) const
{
    return static_cast<int>(std::ranges::count(m_Stones, color, &Stone::m_cType));
}

void Board::ReadCells(OxMemStream& payload)
{
    // Read even without a grid, since more fields may follow.
    const auto bytes = payload.Read<std::array<uint8_t, size_t{kBoardSize} * kBoardSize>>();
    const std::vector<Stone*> stones = GetPlayingStones();
    // Byte 9 belongs to row 2 of column 2. Without a grid the list is empty and the bytes are
    // dropped.
    for (size_t i = 0; i < stones.size(); ++i)
        decodeCell(bytes[i], *stones[i]);
}

BoardUser* Board::GetMe()
{
    return FindRecord(m_Users, &BoardUser::m_bMe, true);
}

BoardUser* Board::GetEnemy()
{
    return FindRecord(m_Users, &BoardUser::m_bMe, false);
}

BoardUser* Board::FindBoardUser(int8_t color)
{
    return FindRecord(m_Users, &BoardUser::m_cColor, color);
}
