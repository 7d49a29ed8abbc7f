#pragma once

#include "standin/play/Position.h"
#include "standin/world/Dice.h"

namespace standin {

enum class Skill {
    /// Does its best to lose.
    Yielding,
    /// Knows the good cells, never looks ahead, and often slips.
    Novice,
    /// Sees the reply to a move.
    Casual,
    Seasoned,
};

/// `mover` has a legal move.
Cell chooseMove(const Position& position, Colour mover, Skill skill, Dice& dice);

} // namespace standin
