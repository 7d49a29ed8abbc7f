#pragma once

#include "framework/net/OxCircularQueue.h"
#include "framework/net/OxNetworkSession.h"

#include <array>

/// Cuts the received bytes into packets, and makes frames of those to send.
class OxPacketSession : public OxNetworkSession {
public:
    /// Forgets the last connection's bytes and sequence numbers; false while its socket still exists.
    bool Begin();

    /// Reads what has arrived; false when the connection is over.
    bool ReadPacketForEventSelect();
    /// Takes the first frame off. False when it is not whole yet, when it is stale (it is dropped) and when its length
    /// is impossible (all that has been read is dropped).
    bool GetPacket(OxPacket& packet);
    bool WritePacket(uint32_t protocol, std::span<const uint8_t> payload);

private:
    bool WriteComplete() { return m_sendRing.Pop(); }
    void Discard(size_t count);

    /// Never full when a read starts: each read is followed by a `GetPacket`, which frees whatever is whole.
    std::array<uint8_t, 3 * OxFrame::kLongestReceived> m_assembly{};
    size_t m_assembled = 0;
    uint32_t m_sendSequence = 0;
    uint32_t m_highestReceived = 0;
    OxCircularQueue m_sendRing;
};
