#pragma once

#include "standin/play/Match.h"

namespace standin {

/// Why the account cannot pay for a match with those entry items; nothing when it can.
std::optional<Refusal> obstacleToEntry(const Tables& tables, Account account, RoomClass roomClass, uint8_t items = 0);

/// A player's last match, which can still be saved.
struct LastMatch {
    RoomId id = kNoRoom;
    Replay replay;
    bool saved = false;
};

/// The running matches, and the searches that lead to them.
class Arena {
public:
    explicit Arena(World& world) : m_world(world) {}

    void tick();

    /// The player gets an opponent: another player who searches in that class, or after a while a resident.
    void search(AccountId player, RoomClass roomClass, uint8_t items);
    /// Takes the entry fee of both.
    Match& start(RoomClass roomClass, Seat first, Seat second);

    /// Neither in a match nor on the way into one.
    bool isFree(AccountId player);
    Match* matchOf(AccountId player);
    Match* find(RoomId id);
    const std::map<RoomId, Match>& matches() const { return m_matches; }
    LastMatch& lastMatchOf(AccountId player) { return m_lastMatches[player]; }

    void letPlayersWin(bool yielding) { m_yielding = yielding; }

private:
    struct Search {
        Seat seat;
        RoomClass roomClass;
        Millis givesUp;
    };

    void prepare(Seat& seat, RoomClass roomClass, AccountId opponent);
    void serveSearches();
    void keepExhibitionsRunning();
    void finish(const Match& match);

    World& m_world;
    std::map<RoomId, Match> m_matches;
    std::vector<Search> m_searches;
    /// Matches between residents, there to be watched.
    std::set<RoomId> m_exhibitions;
    std::map<AccountId, LastMatch> m_lastMatches;
    RoomId m_lastId = kNoRoom;
    bool m_yielding = false;
};

} // namespace standin
