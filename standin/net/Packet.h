#pragma once

#include "framework/net/OxMemStream.h"
#include "standin/net/Protocol.h"

#include <bit>

namespace standin {

/// A packet being written. Every field names its width, so a chain of calls reads as the wire format.
class Packet {
public:
    template <class Id>
    requires std::is_enum_v<Id>
    explicit Packet(Id id) : m_id(static_cast<uint16_t>(id)) {}

    Packet& i8(auto value) { return put(static_cast<int8_t>(value)); }
    Packet& i16(auto value) { return put(static_cast<int16_t>(value)); }
    Packet& i32(auto value) { return put(static_cast<int32_t>(value)); }
    Packet& i64(auto value) { return put(static_cast<int64_t>(value)); }
    Packet& f32(float value) { return put(std::bit_cast<int32_t>(value)); }
    Packet& text(const std::string& value) { return put(value); }

    /// Each value in 16 bits, with no count in front.
    Packet& each16(const auto& values)
    {
        for (auto value : values)
            i16(value);
        return *this;
    }
    Packet& list16(const auto& values) { return i16(values.size()).each16(values); }

    uint16_t id() const { return m_id; }
    std::span<const uint8_t> payload() const { return m_stream.GetBytes(); }

private:
    Packet& put(const auto& value)
    {
        m_stream << value;
        return *this;
    }

    uint16_t m_id;
    OxMemStream m_stream;
};

/// Reads a payload, which must outlive it. What lies past the end reads as zero.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> payload) : m_stream(payload) {}

    uint8_t u8() { return m_stream.Read<uint8_t>(); }
    int8_t i8() { return m_stream.Read<int8_t>(); }
    int16_t i16() { return m_stream.Read<int16_t>(); }
    int32_t i32() { return m_stream.Read<int32_t>(); }
    int64_t i64() { return m_stream.Read<int64_t>(); }
    float f32() { return m_stream.Read<float>(); }
    std::string text() { return m_stream.Read<std::string>(); }

    bool atEnd() const { return m_stream.IsAtEnd(); }
    bool overrun() const { return m_stream.IsOverrun(); }

private:
    OxMemStream m_stream;
};

} // namespace standin
