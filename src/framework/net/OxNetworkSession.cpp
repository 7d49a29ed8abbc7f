/*
 * Runs one TCP connection over IPv4. TcpBind creates the socket, Connect then resolves the host,
 * connects and switches to non-blocking mode, after which ReadForEventSelect and Write carry the
 * data. Shutdown ends the traffic but keeps the descriptor, and End closes it. The methods take
 * the class's lock, so a slow connect or write holds up other callers.
 */
#include "framework/net/OxNetworkSession.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t kLongestHost = 99;
/// How long one frame may hold the sender up when the peer takes nothing.
constexpr std::chrono::seconds kSendPatience{2};

// Tells an interrupted call or a socket that is not ready from a broken connection.
bool isPassing(int error)
{
    return error == EINTR || error == EAGAIN;
}

/// The last of the name's addresses.
std::optional<sockaddr_in> GetAddressFromName(const std::string& host, uint16_t port)
{
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* entries = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &entries) != 0) {
        logLine("host_entry Invalid");
        return std::nullopt;
    }

    sockaddr_in address{};
    for (const addrinfo* entry = entries; entry; entry = entry->ai_next)
        std::memcpy(&address, entry->ai_addr, sizeof address);
    freeaddrinfo(entries);
    address.sin_port = htons(port);
    return address;
}

/// False once the deadline has passed.
bool waitForRoom(int socket, SteadyClock::time_point deadline)
{
    // Rounded up, so that a remainder below one millisecond still waits instead of becoming zero.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    pollfd writable{.fd = socket, .events = POLLOUT};
    // Only a timeout gives 0. An error from poll counts as room, and the next send then shows what
    // is wrong.
    return left > 0 && poll(&writable, 1, static_cast<int>(left)) != 0;
}

} // namespace

OxNetworkSession::~OxNetworkSession()
{
    End();
}

// Opens nothing; it only tells whether the session is free for TcpBind.
bool OxNetworkSession::Begin() const
{
    return GetSocket() == kNoSocket;
}

bool OxNetworkSession::TcpBind()
{
    const auto lock = Lock();
    if (m_socket != kNoSocket)
        return false;
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);

    // Frames are small and written whole, so holding one back for company only delays a move.
    const int on = 1;
    return m_socket != kNoSocket && setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

bool OxNetworkSession::Connect(const std::string& host, uint16_t port)
{
    const auto lock = Lock();
    if (m_socket == kNoSocket || port == 0 || host.size() > kLongestHost)
        return false;
    const std::optional<sockaddr_in> address = GetAddressFromName(host, port);
    // The socket is still blocking here, so the outcome is known when the call returns. An
    // interrupted connect is repeated. On failure the descriptor stays until End.
    if (!address ||
        TEMP_FAILURE_RETRY(connect(m_socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address)))
        return false;

    if (fcntl(m_socket, F_SETFL, O_NONBLOCK) != 0) {
        logLine("fail to non-block, %s", std::strerror(errno));
        return false;
    }
    return true;
}

void OxNetworkSession::Shutdown()
{
    const auto lock = Lock();
    // Unlike close, this leaves the descriptor number taken, so no other file can receive it while
    // someone still uses it. Once buffered data is used up, recv gives 0 and ReadForEventSelect
    // reports the end.
    if (m_socket != kNoSocket)
        shutdown(m_socket, SHUT_RDWR);
}

bool OxNetworkSession::End()
{
    const auto lock = Lock();
    if (m_socket == kNoSocket)
        return false;
    close(m_socket);
    m_socket = kNoSocket;
    return true;
}

// Zero means that nothing has arrived yet. No value means that the connection has ended or failed,
// and an empty target gives the same answer, as recv then returns 0.
std::optional<size_t> OxNetworkSession::ReadForEventSelect(std::span<uint8_t> target)
{
    const auto lock = Lock();
    const ssize_t count = recv(m_socket, target.data(), target.size(), 0);
    if (count > 0)
        return static_cast<size_t>(count);
    if (count < 0 && isPassing(errno))
        return 0;
    return std::nullopt;
}

bool OxNetworkSession::Write(std::span<const uint8_t> bytes)
{
    const auto lock = Lock();
    // Set once for the whole frame, so a peer that takes a few bytes at a time cannot extend it.
    const SteadyClock::time_point deadline = SteadyClock::now() + kSendPatience;
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error code instead of a SIGPIPE that would end
        // the process.
        const ssize_t sent = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            // If 60 of 100 bytes were taken, the next round sends the other 40.
            bytes = bytes.subspan(static_cast<size_t>(sent));
        } else if (!isPassing(errno) || !waitForRoom(m_socket, deadline)) {
            // Part of the frame may already be out, and anything sent later would be read as its
            // remainder, so the connection is given up.
            Shutdown();
            return false;
        }
    }
    return true;
}

int OxNetworkSession::GetSocket() const
{
    const auto lock = Lock();
    return m_socket;
}
