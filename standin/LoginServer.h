#pragma once

#include "standin/world/World.h"

namespace standin {

/// Turns an account key or a Play Games player into an account, and names the game server.
class LoginServer {
public:
    LoginServer(World& world, std::string host, uint16_t gamePort);

    /// The account that the frame has signed in, if any. Whoever is unknown gets a new one.
    std::optional<AccountId> handle(ConnectionId connection, const Frame& frame);

private:
    Account& openAccount();
    AccountId admit(ConnectionId connection, Tell answer, AccountId id, const std::string& key);

    World& m_world;
    std::string m_host;
    uint16_t m_gamePort;
};

} // namespace standin
