#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

namespace standin {

constexpr int kSide = 8;
constexpr int kCells = kSide * kSide;
constexpr int kOpeningStones = 4;

/// Dark moves first.
enum Colour : int8_t { Dark, Light };

constexpr Colour opposite(Colour colour)
{
    return colour == Dark ? Light : Dark;
}

/// 0 to 63, column by column, which is the order of a board on the wire. Rows and columns count from 1.
using Cell = int;
/// One bit for each cell.
using Cells = uint64_t;

constexpr Cell cellAt(int row, int column)
{
    return (column - 1) * kSide + row - 1;
}
constexpr int rowOf(Cell cell)
{
    return cell % kSide + 1;
}
constexpr int columnOf(Cell cell)
{
    return cell / kSide + 1;
}
constexpr bool isOnBoard(int row, int column)
{
    return row >= 1 && row <= kSide && column >= 1 && column <= kSide;
}
constexpr Cells only(Cell cell)
{
    return Cells{1} << cell;
}

constexpr Cells kCorners = 0x8100'0000'0000'0081;

/// Removes the lowest cell from a set that is not empty.
inline Cell takeFirst(Cells& cells)
{
    const Cell cell = std::countr_zero(cells);
    cells &= cells - 1;
    return cell;
}

/// As a replay spells a move: the column's letter and the row's digit.
std::string nameOf(Cell cell);

/// The stones on the board, and the rules of Reversi.
class Position {
public:
    Cells stones(Colour colour) const { return m_stones[colour]; }
    int count(Colour colour) const { return std::popcount(m_stones[colour]); }
    Cells empty() const { return ~(m_stones[Dark] | m_stones[Light]); }

    Cells legalMoves(Colour mover) const;
    /// Plays a legal move and returns the stones that it turned.
    Cells play(Colour mover, Cell cell);
    /// Whose turn follows one of `mover`; nobody's when the game is over.
    std::optional<Colour> nextAfter(Colour mover) const;
    /// Who has more stones.
    std::optional<Colour> leader() const;

private:
    std::array<Cells, 2> m_stones{only(cellAt(4, 5)) | only(cellAt(5, 4)), only(cellAt(4, 4)) | only(cellAt(5, 5))};
};

} // namespace standin
