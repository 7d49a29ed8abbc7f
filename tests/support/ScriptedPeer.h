#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

/// "01 1E 'ab" gives 1, 30, 'a', 'b'.
Bytes hex(std::string_view text);

/// A server that does what the test says, on a real socket of `privateLoopbackHost()` and on the test's own thread. It
/// takes a client's connection at the first send or receive, and fails the test rather than wait for ever.
class ScriptedPeer {
public:
    struct Packet {
        uint32_t sequence = 0;
        uint32_t id = 0;
        Bytes payload;
    };

    /// Port 0 takes any that is free.
    explicit ScriptedPeer(uint16_t port = 0);
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;
    ~ScriptedPeer();

    const std::string& host() const { return m_host; }
    uint16_t port() const { return m_port; }

    static Bytes frame(uint32_t sequence, uint32_t id, const Bytes& payload = {});

    void sendBytes(const Bytes& bytes);
    /// With the connection's next sequence number. `id` is a number or an enumerator.
    void send(auto id, const Bytes& payload = {})
    {
        sendBytes(frame(++m_sequence, static_cast<uint32_t>(id), payload));
    }

    /// Fewer than `count` only when the client has closed.
    Bytes receiveBytes(size_t count);
    /// Id 0 when the client has closed.
    Packet receive();

    /// Ends the connection in good order; the next send or receive takes a new one.
    void hangUp();

private:
    int client();

    std::string m_host;
    uint16_t m_port = 0;
    int m_listener;
    std::optional<int> m_client;
    uint32_t m_sequence = 0;
};
