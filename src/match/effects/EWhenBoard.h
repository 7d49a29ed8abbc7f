#pragma once

#include <cstdint>

/// The moments of a match on which a manager comments.
enum class EWhenBoard : int32_t {
    EnemyCorner = 0,
    MyCorner = 1,
    EnemyLineFull = 2,
    MyLineFull = 3,
    Lose = 4,
    Win = 5,
    Trouble = 6, ///< Nothing cues this one, or `NoMove`.
    Start = 7,
    NoMove = 8,
    Draw = 9,
    /// The opposing manager's reply to a corner, in single play.
    AfterEnemyCorner = 10,
    AfterMyCorner = 11,
    Joke = 12,
};
