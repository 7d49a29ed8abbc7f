#pragma once

#include "framework/net/OxMultiThreadSync.h"
#include "framework/net/OxPacket.h"

#include <vector>

/// A ring of packets that allocates nothing after its construction. Safe from any thread.
class OxCircularQueue : OxMultiThreadSync<OxCircularQueue> {
public:
    /// One slot stays free, which tells a full ring from an empty one.
    static constexpr size_t kSlots = 50;

    /// Empties the ring.
    void Begin();

    /// The ring's own copy; null when the ring is full or the bytes do not fit a slot.
    const OxPacket* Push(uint32_t protocol, std::span<const uint8_t> bytes);
    /// Both take the oldest packet off; false when there is none.
    bool Pop();
    bool Pop(OxPacket& packet);
    bool IsEmpty() const;

private:
    static size_t Next(size_t slot) { return (slot + 1) % kSlots; }

    std::vector<OxPacket> m_slots = std::vector<OxPacket>(kSlots);
    /// The slots read and written last.
    size_t m_head = 0;
    size_t m_tail = 0;
};
