#pragma once

#include "standin/requests/Call.h"

namespace standin {

/// Ties connections to accounts, routes their requests, and keeps the world's time.
class GameServer {
public:
    GameServer(World& world, Transport& transport);

    /// That account's next login comes from a client that has just started, not from one that reconnects.
    void expect(AccountId id) { m_expected.insert(id); }
    void handle(ConnectionId connection, const Frame& frame);
    void forget(ConnectionId connection);
    /// Does whatever is due by the world's clock.
    void tick();

    Arena& arena() { return m_arena; }

private:
    void logIn(ConnectionId connection, AccountId id);
    void serve(AccountId id, Session& session, const Frame& frame);
    void sendKeepAlives();

    World& m_world;
    Transport& m_transport;
    Arena m_arena;
    Duels m_duels;
    Routes m_routes;
    std::set<AccountId> m_expected;
    int32_t m_day;
};

} // namespace standin
