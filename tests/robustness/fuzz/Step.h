#pragma once

#include "support/ScriptedPeer.h"

#include <span>

/// One thing that happens to the game, and the frame after it. Any bytes are a script of steps: a marker parts them,
/// so that a mutation of one payload leaves the others as they are.
struct Step {
    enum class Kind : uint8_t {
        GameAnswer,
        LoginAnswer,
        /// On a widget that shows: the player acts on whatever the server has said.
        Tap,
        /// The payload is the wire's bytes.
        RawBytes,
        /// The same, but written in the clear, so that the header's fields can be hit.
        ClearFrame,
        Count
    };

    Kind kind = Kind::GameAnswer;
    /// Chooses the length of the frame.
    uint8_t pace = 0;
    /// Chooses among the answers that the session knows, or among the widgets.
    uint8_t choice = 0;
    Bytes payload;

    float frameSeconds() const;
};

using Script = std::vector<Step>;

/// Of one input; any more are ignored.
constexpr size_t kMostSteps = 6;

Script decode(std::span<const uint8_t> bytes);
Bytes encode(std::span<const Step> script);
