#include "standin/play/Strategy.h"

#include <algorithm>

namespace standin {
namespace {

constexpr Cells kEdges = 0x3C00'8181'8181'003C;
constexpr int kCornerWorth = 40;
constexpr int kEdgeWorth = 3;
/// A stone beside an empty corner tends to give that corner away.
constexpr int kRiskWorth = -12;
constexpr int kMoveWorth = 2;
constexpr int kWinWorth = 1000;
/// With so few cells left, every ending can be looked at.
constexpr int kSolvedCells = 8;
constexpr int kUnbeatable = 1'000'000;

struct Corner {
    Cells cell;
    Cells neighbours;
};

constexpr Corner cornerAt(int row, int column)
{
    const int innerRow = row == 1 ? 2 : kSide - 1;
    const int innerColumn = column == 1 ? 2 : kSide - 1;
    return {only(cellAt(row, column)),
            only(cellAt(innerRow, column)) | only(cellAt(row, innerColumn)) | only(cellAt(innerRow, innerColumn))};
}

constexpr Corner kEachCorner[] = {cornerAt(1, 1), cornerAt(1, kSide), cornerAt(kSide, 1), cornerAt(kSide, kSide)};

struct Style {
    /// Moves looked at, its own included.
    int depth;
    /// Up to this much is added at random to the worth of each move.
    int whim;
    /// -1 turns every stone into a burden.
    int aim = 1;
};

Style styleOf(Skill skill)
{
    switch (skill) {
    case Skill::Yielding: return {.depth = 3, .whim = 2, .aim = -1};
    case Skill::Novice: return {.depth = 1, .whim = 70};
    case Skill::Casual: return {.depth = 2, .whim = 36};
    case Skill::Seasoned: break;
    }
    return {.depth = 3, .whim = 12};
}

int holdings(const Position& position, Colour colour)
{
    const Cells stones = position.stones(colour);
    int worth = kCornerWorth * std::popcount(stones & kCorners) + kEdgeWorth * std::popcount(stones & kEdges);
    for (const Corner& corner : kEachCorner)
        if (position.empty() & corner.cell)
            worth += kRiskWorth * std::popcount(stones & corner.neighbours);
    return worth;
}

/// Freedom of movement helps whatever the aim.
int estimate(const Position& position, Colour colour, int aim)
{
    const Colour other = opposite(colour);
    const int freedom = std::popcount(position.legalMoves(colour)) - std::popcount(position.legalMoves(other));
    // Many stones are no help towards a win until the end, but few are a fair way to a loss.
    const int lead = aim < 0 ? position.count(colour) - position.count(other) : 0;
    return aim * (holdings(position, colour) - holdings(position, other) + lead) + kMoveWorth * freedom;
}

/// What playing `cell` is worth to `mover`, when both sides share the style.
int worthOf(Position position, Colour mover, Cell cell, Style style)
{
    position.play(mover, cell);
    const auto next = position.nextAfter(mover);
    if (!next)
        return style.aim * kWinWorth * (position.count(mover) - position.count(opposite(mover)));
    if (--style.depth == 0)
        return estimate(position, mover, style.aim);

    int best = -kUnbeatable;
    for (Cells replies = position.legalMoves(*next); replies != 0;)
        best = std::max(best, worthOf(position, *next, takeFirst(replies), style));
    return *next == mover ? best : -best;
}

} // namespace

Cell chooseMove(const Position& position, Colour mover, Skill skill, Dice& dice)
{
    Style style = styleOf(skill);
    if (skill == Skill::Yielding && std::popcount(position.empty()) <= kSolvedCells)
        style.depth = kSolvedCells;
    Cell choice = 0;
    int best = -kUnbeatable;
    for (Cells moves = position.legalMoves(mover); moves != 0;) {
        const Cell cell = takeFirst(moves);
        const int worth = worthOf(position, mover, cell, style) + dice.below(style.whim);
        if (worth > best) {
            best = worth;
            choice = cell;
        }
    }
    return choice;
}

} // namespace standin
