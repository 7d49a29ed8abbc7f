#pragma once

#include <functional>
#include <span>

class Player;

/// What the finger does before the frame of that number; true when it does anything.
using Finger = std::function<bool(int frame)>;

/// A stretch of the game whose frames are measured.
struct BenchScene {
    const char* name;
    int frames;
    /// From where the scene before it has ended; the first one, from the lobby.
    Finger (*reach)(Player& player);
};

std::span<const BenchScene> benchScenes();

/// Flicks the lobby's ranking once a second: five times on, then five times back.
Finger flickRanking();
/// Puts so many rows into the lobby's ranking, as if the server had sent them.
void fillRanking(int rows);
