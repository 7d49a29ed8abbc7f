#pragma once

#include "standin/world/Account.h"

namespace standin {

struct Replay {
    int64_t id = 0;
    AccountId owner = 0;
    std::string title;
    /// The nicknames of the day, by colour.
    std::array<std::string, 2> players;
    /// The colour that the owner played, from whose side it is shown.
    int8_t ownerColour = 0;
    /// Two characters a move. A pass is not written: it follows from the board.
    std::string moves;
    int32_t views = 0;
    Seconds saved = 0;
};

} // namespace standin
