#pragma once

#include "framework/net/OxMultiThreadSync.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// One IPv4 stream socket. Every operation holds the lock that all sessions share.
class OxNetworkSession : public OxMultiThreadSync<OxNetworkSession> {
public:
    OxNetworkSession() = default;
    OxNetworkSession(const OxNetworkSession&) = delete;
    OxNetworkSession& operator=(const OxNetworkSession&) = delete;
    virtual ~OxNetworkSession();

    /// False while a socket exists.
    bool Begin() const;
    /// Creates the socket.
    bool TcpBind();
    /// Blocks until the system has connected or given up; from then on the socket never blocks.
    bool Connect(const std::string& host, uint16_t port);
    /// Breaks the connection and wakes whoever waits on it. The descriptor stays taken, so that a thread which still
    /// holds its number cannot meet another file under it.
    void Shutdown();
    /// Closes the socket; false when there was none.
    bool End();

    /// The number of bytes read, which may be 0; nothing when the connection is over.
    std::optional<size_t> ReadForEventSelect(std::span<uint8_t> target);
    /// Sends all of `bytes`, or else shuts the connection down: half a frame would corrupt all that follows.
    bool Write(std::span<const uint8_t> bytes);

    int GetSocket() const;

private:
    static constexpr int kNoSocket = -1;

    int m_socket = kNoSocket;
};
