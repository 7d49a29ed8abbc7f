#pragma once

#include "standin/play/Arena.h"

namespace standin {

/// Challenges that wait for their answer. Both sides are told how each one ends.
class Duels {
public:
    Duels(World& world, Arena& arena) : m_world(world), m_arena(arena) {}

    /// Lets residents accept, and calls off the challenges that can no longer be answered.
    void tick();

    /// Nothing when the challenge was delivered.
    std::optional<DuelRefusal> challenge(const Account& asker, AccountId target, RoomClass roomClass);
    bool isOpen(AccountId asker, AccountId target) const;
    /// Of an open challenge. It counts as declined when either side can no longer pay.
    void answer(AccountId asker, bool accepted);
    void withdraw(AccountId asker);

private:
    struct Challenge {
        AccountId asker;
        AccountId target;
        RoomClass roomClass;
        /// A resident accepts then; for a player it expires.
        Millis due;
    };

    std::optional<DuelRefusal> obstacle(const Account& asker, AccountId target, RoomClass roomClass);
    bool canPay(AccountId id, RoomClass roomClass);
    Challenge take(AccountId asker);
    void sendBackToLobby(AccountId asker);

    World& m_world;
    Arena& m_arena;
    std::vector<Challenge> m_challenges;
};

} // namespace standin
