#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace standin {

using Bytes = std::vector<uint8_t>;

struct Frame {
    uint16_t id = 0;
    Bytes payload;
};

/// One end of a connection's framing: a length, then, enciphered, a sequence number, the packet's id and its payload.
class Framing {
public:
    void write(uint16_t id, std::span<const uint8_t> payload, Bytes& out);

    void feed(std::span<const uint8_t> received);
    /// The oldest whole frame that was fed and not yet taken.
    std::optional<Frame> take();
    /// A frame had an impossible length or a stale sequence number; nothing comes after it.
    bool isBroken() const { return m_broken; }

    uint32_t framesWritten() const { return m_written; }
    uint32_t framesTaken() const { return m_taken; }

private:
    Bytes m_pending;
    uint32_t m_written = 0;
    uint32_t m_taken = 0;
    uint32_t m_lastSequence = 0;
    bool m_broken = false;
};

} // namespace standin
