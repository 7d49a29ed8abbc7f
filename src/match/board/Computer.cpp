#include "engine/core/Random.h"
#include "match/board/Board.h"

#include <algorithm>
#include <array>

// The computer counts nothing: it ranks the cells by where they lie, and plays the first that is legal.

namespace {

using Cells = std::vector<CellPos>;

constexpr uint8_t kWeak = 0;
constexpr uint8_t kStrong = 2;

constexpr CellPos kCorners[] = {{1, 1}, {8, 8}, {1, 8}, {8, 1}};
/// The places of a row or column that are not next to a corner.
constexpr std::array kMiddle = {3, 4, 5, 6};

/// A side of the board, seen from one of its corners.
struct Edge {
    CellPos At(int distance) const { return {corner.row + step.row * distance, corner.col + step.col * distance}; }

    CellPos corner;
    CellPos step;
};

constexpr Edge kPatternEdges[] = {{{8, 1}, {-1, 0}}, {{1, 1}, {1, 0}}, {{1, 8}, {0, -1}}, {{1, 1}, {0, 1}},
                                  {{8, 8}, {0, -1}}, {{8, 1}, {0, 1}}, {{8, 8}, {-1, 0}}, {{1, 8}, {1, 0}}};
constexpr Edge kSides[] = {{{1, 1}, {0, 1}}, {{8, 1}, {0, 1}}, {{1, 8}, {1, 0}}, {{1, 1}, {1, 0}}};

int8_t valueAt(Board& board, CellPos cell)
{
    return board.GetStone(cell.row, cell.col)->m_cType;
}

/// At the weakest strength, a good habit is kept only on the toss of a coin.
bool remembers(const Board& board)
{
    return board.m_cMatchKind != kWeak || Random::below(2) == 1;
}

/// The cell beside an empty corner, where it captures the only enemy stone in the middle of that edge.
void addEdgeCaptures(Board& board, int8_t color, Cells& cells)
{
    const int8_t enemy = Board::GetOtherType(color);
    for (const Edge& edge : kPatternEdges) {
        const auto at = [&](int distance) { return valueAt(board, edge.At(distance)); };
        if (at(0) == CellValue::kEmpty && at(2) == enemy && at(3) == color && at(4) != enemy && at(5) != enemy)
            cells.push_back(edge.At(1));
    }
}

void addEmptyEdgeMiddles(Board& board, Cells& cells)
{
    for (const Edge& side : kSides) {
        const auto isEmpty = [&](int place) { return valueAt(board, side.At(place - 1)) == CellValue::kEmpty; };
        if (std::ranges::all_of(kMiddle, isEmpty))
            for (const int place : kMiddle)
                cells.push_back(side.At(place - 1));
    }
}

void addSquare(int first, int last, Cells& cells)
{
    for (int col = first; col <= last; ++col)
        for (int row = first; row <= last; ++row)
            cells.push_back({row, col});
}

/// Ring 1 is the edge of the board.
void addRingMiddles(int ring, Cells& cells)
{
    const int opposite = kBoardSize + 1 - ring;
    for (const int place : kMiddle)
        cells.insert(cells.end(), {{ring, place}, {opposite, place}, {place, ring}, {place, opposite}});
}

/// Best first. A cell may occur more than once.
Cells rankCells(Board& board, int8_t color)
{
    Cells cells;
    if (remembers(board))
        cells.assign(std::begin(kCorners), std::end(kCorners));
    if (board.m_cMatchKind == kStrong) {
        addEdgeCaptures(board, color, cells);
        addEmptyEdgeMiddles(board, cells);
    }
    if (remembers(board))
        addSquare(kMiddle.front(), kMiddle.back(), cells);
    addRingMiddles(1, cells);
    addRingMiddles(2, cells);
    addSquare(1, kBoardSize, cells);
    return cells;
}

} // namespace

bool Board::Computer(int8_t color, int8_t& row, int8_t& col, bool apply, BoardFlipInfo* info)
{
    if (!HasStones())
        return false;
    for (const CellPos cell : rankCells(*this, color)) {
        if (LegalMove(cell.row, cell.col, color, apply, info)) {
            row = static_cast<int8_t>(cell.row);
            col = static_cast<int8_t>(cell.col);
            return true;
        }
    }
    return false;
}
