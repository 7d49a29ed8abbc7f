#pragma once

#include "framework/net/OxPacketSession.h"

#include <atomic>
#include <condition_variable>
#include <thread>
#include <vector>

/// Hears of every change to the list of awaited replies, except its emptying by `OxSelect::End`.
class OxPacketEvtCallback {
public:
    virtual ~OxPacketEvtCallback() = default;

    virtual void OnWaitStart() {}
    virtual void OnWaitEnd() {}
};

/// One connection to a server. A thread of its own reads and queues what arrives; every operation and every callback
/// belongs to the rendering thread.
class OxSelect {
public:
    virtual ~OxSelect();

    /// Blocks until connected. On a session that is still open it ends that one and fails.
    bool BeginTcp(const std::string& host, uint16_t port);
    /// Returns when the select thread has ended. Packets that are already queued stay queued.
    void End();
    /// Stays true after a break until `ReadPacket` has handed out all that arrived before it.
    bool IsConnected() const { return m_connected; }

    /// A send that fails is a lost connection, which `ReadPacket` reports.
    bool WritePacket(uint32_t protocol, std::span<const uint8_t> payload);
    /// Takes the oldest packet. When none is left of a broken connection, it calls `OnIoDisconnect` and then `End`.
    bool ReadPacket(OxPacket& packet);

    /// Of the present connection.
    struct Progress {
        uint16_t localPort;
        uint32_t packetsWritten;
        uint32_t packetsRead;
        /// `ReadPacket` has a packet, or a break, to report.
        bool hasNews;
    };

    Progress GetProgress();

    void AddWaitProtocal(uint16_t id);
    void RemoveWaitProtocal(uint16_t id);
    bool IsExistPacketWait() const { return !m_awaited.empty(); }
    bool IsWaitingFor(uint16_t id) const;

protected:
    /// The callback must last as long as requests are sent and answered.
    void SetWaitCallback(OxPacketEvtCallback* callback) { m_waitCallback = callback; }

    /// Inside `BeginTcp`, so what it sends is the connection's first frame.
    virtual void OnIoConnect() {}
    /// Once for each connection that breaks, and never for one that `End` closes.
    virtual void OnIoDisconnect() {}

private:
    bool OpenSocket();

    // The select thread.
    void SelectThreadCallback(int socket);
    bool OnIoRead();
    void Enqueue(const OxPacket& packet);

    void WakeSelectThread();

    OxPacketSession m_session;
    OxCircularQueue m_received;
    std::thread m_thread;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_connected = false;
    /// Set by the select thread after its last push.
    std::atomic<bool> m_broken = false;
    /// Where the select thread waits while `m_received` is full.
    std::mutex m_roomMutex;
    std::condition_variable m_room;

    uint32_t m_packetsWritten = 0;
    uint32_t m_packetsRead = 0;
    std::vector<uint16_t> m_awaited;
    OxPacketEvtCallback* m_waitCallback = nullptr;
};
