/*
 * Ties game connections to account sessions and passes a frame to the handler registered for its
 * request id. A login creates the session by which later frames from that connection find their
 * account; without one, the connection is closed. The clock-driven work runs apart from requests,
 * in tick: the season and the day first, then matches and duels, then keep-alives. Keep-alives and
 * their echoes share the session's keepAliveAt, which one side clears and the other sets.
 */
#include "standin/GameServer.h"

#include "engine/core/Log.h"
#include "standin/world/Rewards.h"
#include "standin/world/Seasons.h"

namespace standin {
namespace {

constexpr Millis kKeepAlivePause = 60 * kSecond;
constexpr int kUnknownAccount = -1;

// The echo sets the next deadline a minute ahead; sendKeepAlives had left it at zero.
void noteEcho(Call& call)
{
    call.session.keepAliveAt = call.world.now + kKeepAlivePause;
}

} // namespace

// m_duels takes m_arena, so the header must declare the arena first. m_day starts as today, so
// that starting up does not count as a new day.
GameServer::GameServer(World& world, Transport& transport)
    : m_world(world), m_transport(transport), m_arena(world),
      m_duels(world, m_arena), m_routes{{Ask::KeepAliveEcho, noteEcho}}, m_day(world.day())
{
    for (auto topic : {achievementRoutes, friendRoutes, mailboxRoutes, matchRoutes, profileRoutes, rankingRoutes,
                       replayRoutes, shopRoutes, signInRoutes})
        m_routes.merge(topic());
}

void GameServer::handle(ConnectionId connection, const Frame& frame)
{
    if (static_cast<Ask>(frame.id) == Ask::Login)
        return logIn(connection, Reader(frame.payload).i64());
    for (auto& [id, session] : m_world.sessions)
        if (session.connection == connection)
            return serve(id, session, frame);
    m_transport.close(connection);
}

void GameServer::forget(ConnectionId connection)
{
    // Matches by connection, not by account: when an older connection closes after its account has
    // logged in again, the newer session stays.
    std::erase_if(m_world.sessions, [=](const auto& entry) { return entry.second.connection == connection; });
}

void GameServer::tick()
{
    if (m_world.seconds() >= m_world.seasonEnd())
        endSeason(m_world);
    // Stores today and compares the day stored before. With m_day at 10 and today 11, 10 < 11
    // sends NewDay; the next tick compares 11 with 11 and is silent.
    if (std::exchange(m_day, m_world.day()) < m_world.day())
        m_world.tellEveryone(Packet(Tell::NewDay));
    m_arena.tick();
    m_duels.tick();
    sendKeepAlives();
}

/// The newest login wins: the older connection may well be one whose loss has not been noticed.
void GameServer::logIn(ConnectionId connection, AccountId id)
{
    // A connection that logs in again drops its former session, so it never stands for two
    // accounts, nor closes itself below as the older one.
    forget(connection);
    const Account* account = m_world.store.accounts.find(id);
    if (!account || account->resident)
        return m_world.send(connection, Packet(Tell::LoginRefused).i8(kUnknownAccount));
    if (const Session* older = m_world.sessionOf(id))
        m_transport.close(older->connection);
    // Replaces the whole session, so the sign-in starts afresh. Erasing from m_expected uses up
    // the mark: the next login without a new expect counts as a reconnection.
    m_world.sessions[id] = {
        .connection = connection,
        .justStarted = m_expected.erase(id) > 0,
        .keepAliveAt = m_world.now + kKeepAlivePause,
    };
    m_world.send(connection, Packet(Tell::LoggedIn).i8(kUnread).i16(kUnread).i16(kUnread).f32(kUnread).f32(kUnread));
}

void GameServer::serve(AccountId id, Session& session, const Frame& frame)
{
    const auto ask = static_cast<Ask>(frame.id);
    const auto route = m_routes.find(ask);
    if (route == m_routes.end())
        return logLine("The stand-in has no answer to request %d", frame.id);
    // Only these make sense before the user information has been sent.
    const bool signsIn = ask == Ask::UserInfo || ask == Ask::CheckNickname || ask == Ask::FirstNickname ||
                         ask == Ask::SeasonResult || ask == Ask::SyncPlayGames || ask == Ask::KeepAliveEcho;
    if (session.place == Place::SigningIn && !signsIn)
        return logLine("The stand-in ignores request %d from a client that is still signing in", frame.id);

    Call call{m_world, m_arena, m_duels, session, m_world.edit(id), Reader(frame.payload)};
    call.me.lastSeen = m_world.seconds();
    route->second(call);
    honour(m_world, call.me);
}

/// A client in the background reads nothing, so it is neither sent a second one nor dropped for its silence.
void GameServer::sendKeepAlives()
{
    for (auto& [id, session] : m_world.sessions) {
        if (session.keepAliveAt == 0 || m_world.now < session.keepAliveAt)
            continue;
        session.keepAliveAt = 0;
        m_world.send(session.connection, Packet(Tell::KeepAlive).i32(m_world.seconds()));
    }
}

} // namespace standin
