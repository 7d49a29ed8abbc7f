/*
 * Turns the socket's byte stream into packets and packets into frames. Reads append to
 * `m_assembly` and `GetPacket` takes frames off its front, while `WritePacket` numbers, enciphers
 * and sends a frame by way of the send ring. `Begin` must precede a new connection, because the
 * sequence numbers of both directions start again there.
 */
#include "framework/net/OxPacketSession.h"

#include "framework/net/OxCrypt.h"
#include "framework/net/OxMemStream.h"

#include <algorithm>
#include <cstring>

using namespace OxFrame;

namespace {

uint32_t readWord(OxMemStream& header)
{
    return static_cast<uint32_t>(header.Read<int32_t>());
}

void buildFrame(std::span<uint8_t> frame, uint32_t sequence, uint32_t protocol, std::span<const uint8_t> payload)
{
    OxMemStream header(OxMemStream::WRITE, kHeaderSize);
    header << static_cast<int32_t>(frame.size()) << static_cast<int32_t>(sequence) << static_cast<int32_t>(protocol);
    std::ranges::copy(payload, std::ranges::copy(header.GetBytes(), frame.begin()).out);
    // The length stays readable, since the receiver needs it to find the frame's end before
    // deciphering the rest.
    OxCrypt::Encrypt(&frame[kLengthSize], &frame[kLengthSize], frame.size() - kLengthSize);
}

} // namespace

bool OxPacketSession::Begin()
{
    const auto lock = Lock();
    m_assembled = 0;
    m_sendSequence = m_highestReceived = 0;
    m_sendRing.Begin();
    return OxNetworkSession::Begin();
}

bool OxPacketSession::ReadPacketForEventSelect()
{
    const auto lock = Lock();
    const size_t room = std::min(kLongestReceived, m_assembly.size() - m_assembled);
    const std::optional<size_t> count = ReadForEventSelect({m_assembly.data() + m_assembled, room});
    m_assembled += count.value_or(0);
    return count.has_value();
}

bool OxPacketSession::GetPacket(OxPacket& packet)
{
    const auto lock = Lock();
    if (m_assembled < kLengthSize)
        return false;
    OxMemStream header(m_assembly);
    // The length counts the header too, so 12 means an empty payload. A negative value becomes a
    // huge unsigned one and fails the upper bound.
    const size_t length = readWord(header);
    if (length < kHeaderSize || length > kLongestReceived)
        m_assembled = 0;
    if (m_assembled == 0 || length > m_assembled)
        return false;

    // This works in place, so the frame must be whole, and it must leave the buffer in the same
    // call or it would be deciphered twice.
    OxCrypt::Decrypt(&m_assembly[kLengthSize], &m_assembly[kLengthSize], length - kLengthSize);
    const uint32_t sequence = readWord(header);
    packet.Assign(readWord(header), {&m_assembly[kHeaderSize], length - kHeaderSize});
    Discard(length);
    // The first frame must carry at least 1 and later ones must rise, though gaps are accepted.
    // `packet` is overwritten even when this fails.
    if (sequence <= m_highestReceived)
        return false;
    m_highestReceived = sequence;
    return true;
}

bool OxPacketSession::WritePacket(uint32_t protocol, std::span<const uint8_t> payload)
{
    const auto lock = Lock();
    const size_t length = kHeaderSize + payload.size();
    if (length > kLongestSent)
        return false;

    std::array<uint8_t, kLongestSent> staging;
    const std::span frame(staging.data(), length);
    // A payload above 8179 bytes has been refused by now, without using up a sequence number.
    buildFrame(frame, ++m_sendSequence, protocol, payload);
    const OxPacket* staged = m_sendRing.Push(protocol, frame);
    return staged && Write(staged->GetBytes()) && WriteComplete();
}

void OxPacketSession::Discard(size_t count)
{
    m_assembled -= count;
    std::memmove(m_assembly.data(), m_assembly.data() + count, m_assembled);
}
