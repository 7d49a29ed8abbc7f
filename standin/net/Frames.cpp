/*
 * Turns packets into enciphered frames, and a stream of bytes, however it is split, back into
 * packets. The length stays readable so that the receiver knows when a frame is whole. Sequence
 * numbers must rise within a connection, so each end needs a Framing of its own.
 */
#include "standin/net/Frames.h"

#include "framework/net/OxCrypt.h"
#include "framework/net/OxMemStream.h"

namespace standin {
namespace {

constexpr int32_t kLengthSize = 4;
constexpr int32_t kHeaderSize = 12;
constexpr int32_t kLongestFrame = 8192;

} // namespace

void Framing::write(uint16_t id, std::span<const uint8_t> payload, Bytes& out)
{
    const auto length = static_cast<int32_t>(kHeaderSize + payload.size());
    OxMemStream header(OxMemStream::WRITE, kHeaderSize);
    header << length << static_cast<int32_t>(++m_written) << int32_t{id};

    const size_t start = out.size();
    out.insert(out.end(), header.GetBytes().begin(), header.GetBytes().end());
    out.insert(out.end(), payload.begin(), payload.end());
    // The length counts itself: a payload of 5 bytes gives 17, of which the last 13 are
    // enciphered. The offset spares frames already waiting in out.
    uint8_t* body = &out[start + kLengthSize];
    OxCrypt::Encrypt(body, body, length - kLengthSize);
}

void Framing::feed(std::span<const uint8_t> received)
{
    m_pending.insert(m_pending.end(), received.begin(), received.end());
}

std::optional<Frame> Framing::take()
{
    if (m_broken || std::ssize(m_pending) < kLengthSize)
        return std::nullopt;
    // Must view m_pending, not copy it: the later reads need the bytes that Decrypt changes in
    // place.
    OxMemStream header(m_pending);
    const auto length = header.Read<int32_t>();
    m_broken = length < kHeaderSize || length > kLongestFrame;
    if (m_broken || std::ssize(m_pending) < length)
        return std::nullopt;

    uint8_t* body = &m_pending[kLengthSize];
    // Reached only with the whole frame present, so no byte is deciphered twice.
    OxCrypt::Decrypt(body, body, length - kLengthSize);
    const auto sequence = static_cast<uint32_t>(header.Read<int32_t>());
    // Writers start at 1, so 0 is stale from the outset. After 5, another 5 breaks the framing,
    // while 7 passes.
    m_broken = sequence <= m_lastSequence;
    if (m_broken)
        return std::nullopt;

    const auto end = m_pending.begin() + length;
    Frame frame{static_cast<uint16_t>(header.Read<int32_t>()), Bytes(m_pending.begin() + kHeaderSize, end)};
    m_pending.erase(m_pending.begin(), end);
    m_lastSequence = sequence;
    ++m_taken;
    return frame;
}

} // namespace standin
