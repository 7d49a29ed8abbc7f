/*
 * Assembles the world, the transport and both servers, and drives them from the caller's thread.
 * Starting goes from the ports to the stored world to the servers, and stops at the first failure.
 * After that, advance is the heartbeat: it sets the world's clock, ticks the game and flushes the
 * results to the transport. The transport calls back with frames and closed connections, and the
 * test helpers work on the same world.
 */
#include "standin/Servers.h"

#include "engine/core/Files.h"
#include "standin/GameServer.h"
#include "standin/LoginServer.h"
#include "standin/world/Residents.h"
#include "standin/world/Rewards.h"

namespace standin {

class Servers::Parts final : public Transport::Listener {
public:
    explicit Parts(Options options) : world(options.seed), transport(*this), m_clock(std::move(options.clock))
    {
        // Listening comes first, so a port in use ends the start before the data folder is
        // touched.
        error = transport.listen(options.host);
        if (error.empty())
            error = openWorld(options.dataFolder);
        // After a failure game stays empty, and advance dereferences it unchecked; hence nothing
        // but the error may be asked for.
        if (!error.empty())
            return;
        // The game port is known only after listen, which may have had to settle for another than
        // the preferred one.
        m_login.emplace(world, options.host, transport.gamePort());
        game.emplace(world, transport);
    }

    /// Does what is due, saves it, and sends what there is to tell.
    void advance()
    {
        world.now = m_clock();
        game->tick();
        world.flush(transport);
    }

    void onFrame(Service service, ConnectionId connection, const Frame& frame) override
    {
        // Time and whatever is due come first, so the request meets an up-to-date world. The
        // second advance saves and sends its results without waiting for the next tick.
        advance();
        if (service == Service::Game)
            game->handle(connection, frame);
        else if (const auto signedIn = m_login->handle(connection, frame))
            game->expect(*signedIn);
        advance();
    }

    // Login connections end here too. They have no session, and ids are shared out across both
    // services, so forget then finds nothing.
    void onClosed(ConnectionId connection) override { game->forget(connection); }

    std::string error;
    World world;
    Transport transport;
    std::optional<GameServer> game;

private:
    std::string openWorld(const std::string& folder)
    {
        if (!world.tables.load())
            return "cannot read the game's tables in " + Files::packageFolder();
        if (std::string failure = world.store.open(folder); !failure.empty())
            return failure;
        // No advance has run yet, so the clock must be set here for founding to have the present
        // time.
        world.now = m_clock();
        if (!world.isFounded())
            foundWorld(world);
        return world.store.commit() ? "" : "cannot write to " + folder;
    }

    std::function<int64_t()> m_clock;
    std::optional<LoginServer> m_login;
};

Servers::Servers(Options options) : m_parts(std::make_unique<Parts>(std::move(options))) {}

Servers::~Servers() = default;

const std::string& Servers::error() const
{
    return m_parts->error;
}

void Servers::run(const std::function<void()>& ready)
{
    m_parts->transport.run(ready, [this] { m_parts->advance(); });
}

void Servers::poll()
{
    // Frames that arrive in the transport's poll need no further advance, since onFrame does its
    // own.
    m_parts->advance();
    m_parts->transport.poll();
}

std::vector<Traffic> Servers::traffic() const
{
    return m_parts->transport.traffic();
}

void Servers::cutGameConnections()
{
    // Closing only starts the end of a connection; the poll runs the failed reads that remove it
    // and its session.
    m_parts->transport.closeGameConnections();
    m_parts->transport.poll();
}

void Servers::cutGameConnectionsAtFrame(int nth)
{
    m_parts->transport.closeGameConnectionsAtFrame(nth);
}

std::optional<Balances> Servers::balances(const std::string& nickname)
{
    const Account* found = m_parts->world.findByNickname(nickname);
    if (!found)
        return std::nullopt;
    const Account& account = m_parts->world.edit(found->id);
    return Balances{account.coins, account.dia, account.hearts, account.experience};
}

bool Servers::setBalances(const std::string& nickname, const Balances& balances)
{
    World& world = m_parts->world;
    const Account* found = world.findByNickname(nickname);
    if (!found)
        return false;
    Account& account = world.edit(found->id);
    account.coins = balances.coins;
    account.dia = balances.dia;
    account.hearts = balances.hearts;
    account.experience = balances.experience;
    tellHearts(world, account);
    world.tell(account.id, Packet(Tell::Balances).i32(account.dia).i64(account.coins));
    // Sends both messages now, not at the caller's next poll.
    poll();
    return true;
}

std::optional<std::string> Servers::board(const std::string& nickname)
{
    const Account* player = m_parts->world.findByNickname(nickname);
    const Match* match = player ? m_parts->game->arena().matchOf(player->id) : nullptr;
    if (!match)
        return std::nullopt;
    std::string cells(kCells, '.');
    for (const Colour colour : {Dark, Light})
        for (Cells stones = match->position().stones(colour); stones != 0;) {
            const Cell cell = takeFirst(stones);
            // Rows and columns count from 1: on a board of eight by eight, row 3, column 4 is
            // character 2 * 8 + 3 = 19.
            cells[(rowOf(cell) - 1) * kSide + columnOf(cell) - 1] = colour == Dark ? '0' : '1';
        }
    return cells;
}

void Servers::letPlayersWin(bool yielding)
{
    m_parts->game->arena().letPlayersWin(yielding);
}

} // namespace standin
