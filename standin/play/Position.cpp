/*
 * Works out moves and captures on sets of cells, one bit per cell, by shifting whole sets a step
 * at a time. Bits within a byte are the rows of one column. `legalMoves` and `play` follow the
 * same lines from opposite ends.
 */
#include "standin/play/Position.h"

namespace standin {
namespace {

constexpr Cells kFirstRow = 0x0101'0101'0101'0101;
constexpr Cells kLastRow = kFirstRow << (kSide - 1);

struct Direction {
    int shift;
    /// Where a step lands that has wrapped round the edge.
    Cells wrapped;

    Cells step(Cells cells) const { return (shift > 0 ? cells << shift : cells >> -shift) & ~wrapped; }

    /// The unbroken lines of `stones` that begin one step from any of `starts`.
    Cells run(Cells starts, Cells stones) const
    {
        Cells line = 0;
        for (Cells tip = step(starts) & stones; tip != 0; tip = step(tip) & stones)
            line |= tip;
        return line;
    }
};

// From bit 7 a shift by 1 lands on bit 8, in the first row, and is masked out. Shifts by a whole
// column fall off the end and need no mask.
constexpr Direction kDirections[] = {
    {1, kFirstRow}, {kSide + 1, kFirstRow}, {1 - kSide, kFirstRow}, {kSide, 0},
    {-1, kLastRow}, {kSide - 1, kLastRow},  {-1 - kSide, kLastRow}, {-kSide, 0},
};

} // namespace

std::string nameOf(Cell cell)
{
    return {static_cast<char>('a' + columnOf(cell) - 1), static_cast<char>('0' + rowOf(cell))};
}

Cells Position::legalMoves(Colour mover) const
{
    Cells moves = 0;
    // With the mover on bit 0 and opponents on 1 and 2, the shift by 1 moves the line to bits 2
    // and 3, and `empty()` leaves 3.
    for (const Direction& direction : kDirections)
        moves |= direction.step(direction.run(stones(mover), stones(opposite(mover))));
    return moves & empty();
}

Cells Position::play(Colour mover, Cell cell)
{
    Cells turned = 0;
    for (const Direction& direction : kDirections) {
        const Cells line = direction.run(only(cell), stones(opposite(mover)));
        // A line turns when a stone of the mover closes its far end.
        if (direction.step(line) & stones(mover))
            turned |= line;
    }
    m_stones[mover] |= turned | only(cell);
    m_stones[opposite(mover)] &= ~turned;
    return turned;
}

std::optional<Colour> Position::nextAfter(Colour mover) const
{
    // The opponent is asked first, so the mover goes again only when the opponent is stuck.
    for (Colour colour : {opposite(mover), mover})
        if (legalMoves(colour) != 0)
            return colour;
    return std::nullopt;
}

std::optional<Colour> Position::leader() const
{
    if (count(Dark) == count(Light))
        return std::nullopt;
    return count(Dark) > count(Light) ? Dark : Light;
}

} // namespace standin
