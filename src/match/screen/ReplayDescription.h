#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

/// Who plays in a replay. Its colours are always valid, and the players' differ.
struct ReplayDescription {
    struct Player {
        std::string nick;
        int8_t color;
    };

    /// Nothing for a text that is not JSON, lacks a member, or has one of the wrong type.
    static std::optional<ReplayDescription> Parse(const std::string& text);

    /// The player from whose side it is seen: the second, unless the first alone has that name.
    const Player& GetViewer(const std::string& nick) const;

    int8_t firstTurn;
    std::array<Player, 2> players;
};
