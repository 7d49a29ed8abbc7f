/*
 * Carries frames between loopback connections and a listener, for a login port and a game port.
 * Accepting, reading and writing are chains of asynchronous steps, each begun from the last one's
 * handler, and they move only while poll or run drives the io_context. However a connection comes
 * to close, it leaves the map and is reported to the listener in one place, when its pending read
 * fails. A planned cut counts game frames in both directions.
 */
#include "standin/net/Transport.h"

#include "standin/net/Protocol.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/signal_set.hpp>
#include <asio/write.hpp>

#include <array>
#include <csignal>
#include <map>
#include <utility>

namespace standin {
namespace {

using asio::ip::tcp;

/// Tried before any other, so that a client finds the game again after a restart of the servers.
constexpr uint16_t kPreferredGamePort = 8400;
constexpr uint16_t kAnyPort = 0;
constexpr size_t kReadSize = 8192;
/// A client that leaves this much unread has stopped listening.
constexpr size_t kLargestBacklog = 1 << 20;
constexpr std::chrono::milliseconds kTickInterval{20};

// Gives the first error, if any. Closing first lets the same acceptor try another port after a
// failed bind.
asio::error_code open(tcp::acceptor& acceptor, const tcp::endpoint& endpoint)
{
    asio::error_code error;
    acceptor.close(error);
    acceptor.open(endpoint.protocol(), error);
    // Lets a restarted server bind while old connections on the port are still timing out.
    if (!error)
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error)
        acceptor.bind(endpoint, error);
    if (!error)
        acceptor.listen(tcp::acceptor::max_listen_connections, error);
    return error;
}

} // namespace

struct Transport::Sockets {
    explicit Sockets(Listener& listener) : listener(listener) {}

    void accept(tcp::acceptor& acceptor, Service service);
    void closeGameConnections();
    /// Counts a frame towards a planned cut; false for the one that the cut takes.
    bool letsThrough(Service service);

    Listener& listener;
    // Declared before the acceptors, which need it when they are built and when they are
    // destroyed.
    asio::io_context io{1};
    tcp::acceptor login{io};
    tcp::acceptor game{io};
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;
    // Counts both services together, so an id is never used for two connections.
    uint64_t accepted = 0;
    // Zero or less means that no cut is planned.
    int framesUntilCut = 0;
};

/// Always has a read under way; the failure of that read is the one place where it is given up.
class Transport::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Sockets& owner, ConnectionId id, Service service, tcp::socket socket)
        : m_owner(owner), m_id(id), m_service(service), m_socket(std::move(socket))
    {
        asio::error_code ignored;
        // Small frames go out at once instead of being held back to be joined with later ones.
        m_socket.set_option(tcp::no_delay(true), ignored);
        // Kept from the start, because a closed socket can no longer tell its remote port.
        m_clientPort = m_socket.remote_endpoint(ignored).port();
    }

    bool isOpen() const { return !m_closing; }
    Traffic traffic() const { return {m_service, m_clientPort, m_framing.framesTaken(), m_framing.framesWritten()}; }

    void read()
    {
        // The handler's own pointer keeps the connection alive after it has left the map. It needs
        // a shared_ptr to exist already, so the constructor cannot start the read.
        m_socket.async_read_some(asio::buffer(m_received), [self = shared_from_this()](auto error, size_t size) {
            error ? self->giveUp() : self->deliver(size);
        });
    }

    void send(uint16_t id, std::span<const uint8_t> payload)
    {
        if (m_closing || !m_owner.letsThrough(m_service))
            return;
        m_framing.write(id, payload, m_backlog);
        // The limit covers only frames that wait behind the current write, not the bytes in that
        // write.
        if (m_backlog.size() > kLargestBacklog)
            abort();
        else if (m_writing.empty())
            write();
    }

    // Frames already accepted still go out: the write under way goes on until the backlog is
    // empty, then aborts. As send now refuses more, the backlog cannot grow.
    void close()
    {
        m_closing = true;
        if (m_writing.empty())
            abort();
    }

private:
    void deliver(size_t size)
    {
        m_framing.feed({m_received.data(), size});
        // A frame may close the connection. Those behind it are still taken from the buffer, but
        // not handed on.
        while (auto frame = m_framing.take())
            if (!m_closing && m_owner.letsThrough(m_service))
                m_owner.listener.onFrame(m_service, m_id, *frame);
        if (m_framing.isBroken())
            abort();
        // Also after an abort: reading from the closed socket fails, and that failure leads to
        // giveUp.
        read();
    }

    void write()
    {
        // asio only refers to the buffer, so it must stay unchanged until the handler runs. New
        // frames go to the emptied backlog, and one write at a time keeps their bytes in order.
        m_writing = std::exchange(m_backlog, {});
        asio::async_write(m_socket, asio::buffer(m_writing), [self = shared_from_this()](auto error, size_t) {
            self->m_writing.clear();
            if (!error && !self->m_backlog.empty())
                self->write();
            else if (error || self->m_closing)
                self->abort();
        });
    }

    // Closing the socket makes the pending read and write fail, and their handlers do the rest.
    // Calling it again does no harm.
    void abort()
    {
        m_closing = true;
        asio::error_code ignored;
        m_socket.close(ignored);
    }

    // Runs once, since no read follows a failed one. The connection is out of the map before the
    // listener hears of it, so a send to this id then finds nothing.
    void giveUp()
    {
        abort();
        m_owner.connections.erase(m_id);
        m_owner.listener.onClosed(m_id);
    }

    Sockets& m_owner;
    ConnectionId m_id;
    Service m_service;
    tcp::socket m_socket;
    uint16_t m_clientPort = 0;
    Framing m_framing;
    std::array<uint8_t, kReadSize> m_received{};
    /// Not empty exactly while a write is under way; frames sent meanwhile wait in the backlog.
    Bytes m_writing;
    Bytes m_backlog;
    bool m_closing = false;
};

void Transport::Sockets::accept(tcp::acceptor& acceptor, Service service)
{
    acceptor.async_accept([this, &acceptor, service](asio::error_code error, tcp::socket socket) {
        if (!error) {
            const ConnectionId id{++accepted};
            connections[id] = std::make_shared<Connection>(*this, id, service, std::move(socket));
            connections[id]->read();
        }
        accept(acceptor, service);
    });
}

void Transport::Sockets::closeGameConnections()
{
    // Closing does not erase from the map at once; that waits for the read's handler, so the loop
    // stays valid.
    for (auto& [id, connection] : connections)
        if (connection->traffic().service == Service::Game)
            connection->close();
}

bool Transport::Sockets::letsThrough(Service service)
{
    // With a cut planned at 2, the first game frame leaves 1 and passes; the second leaves 0, is
    // dropped and closes the game connections. Later frames pass uncounted. Login frames never
    // count.
    if (service != Service::Game || framesUntilCut <= 0 || --framesUntilCut > 0)
        return true;
    closeGameConnections();
    return false;
}

Transport::Transport(Listener& listener) : m_sockets(std::make_unique<Sockets>(listener)) {}

Transport::~Transport() = default;

std::string Transport::listen(const std::string& host)
{
    asio::error_code error;
    const auto address = asio::ip::make_address_v4(host, error);
    if (error || !address.is_loopback())
        return host + " is not a loopback address (127.x.y.z)";

    error = open(m_sockets->login, {address, kLoginPort});
    // The game port may fall back to one that the system picks, as clients learn it from the login
    // server. The login port is fixed, so its failure is final.
    if (!error && open(m_sockets->game, {address, kPreferredGamePort}))
        error = open(m_sockets->game, {address, kAnyPort});
    if (error)
        return "cannot listen on " + host + ":" + std::to_string(kLoginPort) + ": " + error.message();

    m_sockets->accept(m_sockets->login, Service::Login);
    m_sockets->accept(m_sockets->game, Service::Game);
    return {};
}

uint16_t Transport::gamePort() const
{
    asio::error_code ignored;
    return m_sockets->game.local_endpoint(ignored).port();
}

void Transport::poll()
{
    m_sockets->io.poll();
}

void Transport::run(const std::function<void()>& ready, const std::function<void()>& tick)
{
    asio::io_context& io = m_sockets->io;
    asio::signal_set signals(io, SIGINT, SIGTERM);
    signals.async_wait([&io](asio::error_code, int) { io.stop(); });
    ready();
    // Pending accepts and the signal wait keep the context in work, so only a signal ends the
    // loop. Handlers run for up to 20 ms between ticks.
    while (!io.stopped()) {
        tick();
        io.run_for(kTickInterval);
    }
}

void Transport::send(ConnectionId connection, uint16_t id, std::span<const uint8_t> payload)
{
    // An id whose connection has gone is passed over, so a late send is dropped quietly.
    if (auto found = m_sockets->connections.find(connection); found != m_sockets->connections.end())
        found->second->send(id, payload);
}

void Transport::close(ConnectionId connection)
{
    if (auto found = m_sockets->connections.find(connection); found != m_sockets->connections.end())
        found->second->close();
}

void Transport::closeGameConnections()
{
    m_sockets->closeGameConnections();
}

void Transport::closeGameConnectionsAtFrame(int nth)
{
    m_sockets->framesUntilCut = nth;
}

std::vector<Traffic> Transport::traffic() const
{
    std::vector<Traffic> all;
    // A closing connection stays in the map until its read fails, so it has to be left out here.
    for (auto& [id, connection] : m_sockets->connections)
        if (connection->isOpen())
            all.push_back(connection->traffic());
    return all;
}

} // namespace standin
