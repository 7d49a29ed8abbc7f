/*
 * Checks `Position` by counting the sequences of moves it allows, and `chooseMove` by letting it
 * play light in whole games against random moves.
 */
#include "standin/play/Strategy.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

/// A forced pass counts as a move, and a finished game as a leaf.
int64_t leaves(const Position& position, Colour mover, int depth)
{
    Cells moves = position.legalMoves(mover);
    // Comes before the test for a pass: a mover without legal moves is either at the end of the
    // game, which is a leaf, or has to let the opponent go on.
    if (depth == 0 || !position.nextAfter(mover))
        return 1;
    if (moves == 0)
        return leaves(position, opposite(mover), depth - 1);
    int64_t total = 0;
    while (moves != 0) {
        Position next = position;
        next.play(mover, takeFirst(moves));
        total += leaves(next, opposite(mover), depth - 1);
    }
    return total;
}

/// Of so many games against an opponent who moves at random.
int winsOf(Skill skill, int games)
{
    Dice dice(1);
    int wins = 0;
    for (int game = 0; game < games; ++game) {
        Position position;
        for (std::optional<Colour> mover = Dark; mover; mover = position.nextAfter(*mover)) {
            std::vector<Cell> moves;
            for (Cells legal = position.legalMoves(*mover); legal != 0;)
                moves.push_back(takeFirst(legal));
            position.play(*mover, *mover == Light ? chooseMove(position, Light, skill, dice) : dice.pick(moves));
        }
        // Light plays with the skill under test, and a game that dark does not lead at its end
        // counts for it; so a Yielding resident has to lose all 20.
        wins += position.leader() != Dark;
    }
    return wins;
}

TEST(StandinRules, TheMoveTreeHasThePublishedSize)
{
    int depth = 0;
    for (int64_t expected : {4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288})
        EXPECT_EQ(leaves(Position(), Dark, ++depth), expected) << "at depth " << depth;
}

TEST(StandinRules, ResidentsBeatChanceUnlessTheyYield)
{
    EXPECT_GT(winsOf(Skill::Novice, 100), 75);
    EXPECT_GT(winsOf(Skill::Seasoned, 20), 17);
    EXPECT_LT(winsOf(Skill::Yielding, 20), 1);
}

} // namespace
} // namespace standin
