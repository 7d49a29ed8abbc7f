#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// A frame is its length, a sequence number and a protocol id, 32 bits each, and then the payload. All but the length
/// is enciphered.
namespace OxFrame {

constexpr size_t kLengthSize = 4;
constexpr size_t kHeaderSize = 12;
constexpr size_t kLongestReceived = 8192;
constexpr size_t kLongestSent = 8191;

} // namespace OxFrame

/// A received payload with its protocol id, or a frame that is about to be sent.
struct OxPacket {
    std::span<const uint8_t> GetBytes() const { return {m_data, m_length}; }
    /// `bytes` must fit.
    void Assign(uint32_t protocol, std::span<const uint8_t> bytes);

    uint32_t m_protocol = 0;
    size_t m_length = 0;
    uint8_t m_data[OxFrame::kLongestReceived] = {};
};
