#pragma once

#include "Step.h"
#include "protocol/PacketIds.h"

/// What a real run teaches the fuzzer, afresh at each start, so that no stored corpus goes stale.
struct Recording {
    /// Genuine answers that bring the game to one of its screens.
    struct Stage {
        const char* name;
        bool fromLoadingScreen;
        Script script;
    };

    /// Plays an outing against the stand-in.
    static Recording make();

    /// A few genuine packets of each kind.
    Script samples() const;
    /// The first inputs: the genuine answers, and every known answer with a few extreme payloads.
    std::vector<Script> seeds() const;

    /// A step's `choice` is a place in one of these.
    std::vector<Answer> gameAnswers;
    std::vector<LoginAnswer> loginAnswers;
    std::vector<Stage> stages;
    /// Every packet of the outing.
    Script traffic;
};
