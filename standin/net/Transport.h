#pragma once

#include "standin/net/Frames.h"
#include "standin/net/Traffic.h"

#include <functional>
#include <memory>
#include <string>

namespace standin {

/// Never reused.
enum class ConnectionId : uint64_t { None };

/// The listening sockets and their connections. The listener is called only from inside `poll` and `run`.
class Transport {
public:
    class Listener {
    public:
        virtual void onFrame(Service service, ConnectionId connection, const Frame& frame) = 0;
        virtual void onClosed(ConnectionId connection) = 0;

    protected:
        ~Listener() = default;
    };

    explicit Transport(Listener& listener);
    ~Transport();

    /// Opens both services on a loopback address. The result says what went wrong; it is empty on success.
    std::string listen(const std::string& host);
    uint16_t gamePort() const;

    /// Serves whatever is ready and returns at once.
    void poll();
    /// Serves until SIGINT or SIGTERM, with `tick` called many times a second. `ready` comes once those are caught.
    void run(const std::function<void()>& ready, const std::function<void()>& tick);

    void send(ConnectionId connection, uint16_t id, std::span<const uint8_t> payload);
    /// What was sent before still goes out.
    void close(ConnectionId connection);
    void closeGameConnections();
    void closeGameConnectionsAtFrame(int nth);

    std::vector<Traffic> traffic() const;

private:
    class Connection;
    struct Sockets;

    std::unique_ptr<Sockets> m_sockets;
};

} // namespace standin
