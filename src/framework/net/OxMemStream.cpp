/*
 * Moves integers and strings between values and payload bytes at a single position. Writes go
 * through Append, which enlarges the owned buffer when needed; reads go through Take, which
 * refuses to hand out bytes beyond the end.
 */
#include "framework/net/OxMemStream.h"

#include <algorithm>
#include <bit>
#include <climits>

OxMemStream::OxMemStream(eDirection direction, size_t capacity)
    : m_direction(direction), m_owned(std::make_unique<uint8_t[]>(capacity)), m_buffer(m_owned.get()),
      m_capacity(capacity)
{
}

OxMemStream::OxMemStream(std::span<const uint8_t> payload)
    : m_direction(READ), m_buffer(payload.data()), m_capacity(payload.size())
{
}

OxMemStream& OxMemStream::operator<<(const std::string& text)
{
    if (text.size() <= UINT16_MAX) {
        *this << static_cast<uint16_t>(text.size());
        std::copy(text.begin(), text.end(), Append(text.size()));
    }
    return *this;
}

OxMemStream& OxMemStream::operator>>(float& value)
{
    // Takes the bits unchanged from a 32-bit integer, so 0x3F800000 reads as 1.0.
    value = std::bit_cast<float>(Read<int32_t>());
    return *this;
}

OxMemStream& OxMemStream::operator>>(std::string& text)
{
    const size_t length = Read<uint16_t>();
    // The position moves past the whole string even if it is too long to accept, so the next field
    // is still read from its proper place.
    const uint8_t* bytes = Take(length);
    if (bytes && length <= kLongestString)
        text.assign(bytes, std::find(bytes, bytes + length, 0));
    else
        text.clear();
    return *this;
}

OxMemStream& OxMemStream::WriteInteger(uint64_t value, size_t width)
{
    uint8_t* bytes = Append(width);
    for (size_t i = 0; i < width; ++i)
        bytes[i] = static_cast<uint8_t>(value >> i * CHAR_BIT);
    return *this;
}

uint64_t OxMemStream::ReadInteger(size_t width)
{
    uint64_t value = 0;
    if (const uint8_t* bytes = Take(width))
        for (size_t i = 0; i < width; ++i)
            value |= uint64_t{bytes[i]} << i * CHAR_BIT;
    return value;
}

uint8_t* OxMemStream::Append(size_t width)
{
    // A stream over a received payload owns nothing, so its first write copies the bytes up to the
    // position into a buffer of its own.
    if (!m_owned || m_capacity < m_position + width)
        Grow(m_position + width);
    m_position += width;
    return m_owned.get() + m_position - width;
}

const uint8_t* OxMemStream::Take(size_t width)
{
    // Advances even when the bytes are missing. The position never moves back, so after one
    // overrun later reads give nothing either.
    m_position += width;
    return IsOverrun() ? nullptr : m_buffer + m_position - width;
}

/// To the smallest multiple of the capacity that is larger than `needed`.
void OxMemStream::Grow(size_t needed)
{
    const size_t step = std::max<size_t>(m_capacity, 1);
    // With a capacity of 1024, a need of 1030 gives 2048. The minimum step of 1 avoids dividing by
    // zero.
    const size_t capacity = (needed / step + 1) * step;
    auto grown = std::make_unique<uint8_t[]>(capacity);
    // Must come before m_owned is replaced, because GetBytes still points into the old buffer.
    std::ranges::copy(GetBytes(), grown.get());
    m_owned = std::move(grown);
    m_buffer = m_owned.get();
    m_capacity = capacity;
}
