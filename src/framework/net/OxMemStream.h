#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

/// The integers that a payload can hold. `bool`, `char` and the wide unsigned types are left out, so that a size or a
/// flag cannot slip into a packet with a width that nobody chose.
template <class T>
concept WireInteger = std::same_as<T, uint8_t> || std::same_as<T, uint16_t> ||
    (std::signed_integral<T> && !std::same_as<T, char>);

/// Builds or parses one packet payload: little-endian integers, and strings behind a 16-bit length. A read past the
/// end gives zero or an empty string, so a short payload is never an error.
class OxMemStream {
public:
    enum eDirection : int32_t { READ = 0, WRITE = 1 };

    static constexpr size_t kRequestCapacity = 1024;
    /// A longer string reads as empty.
    static constexpr size_t kLongestString = 255;

    /// Owns a zeroed buffer that grows as needed.
    explicit OxMemStream(eDirection direction = WRITE, size_t capacity = kRequestCapacity);
    /// Reads a payload, which must outlive the stream.
    explicit OxMemStream(std::span<const uint8_t> payload);
    OxMemStream(OxMemStream&&) = default;
    virtual ~OxMemStream() = default;

    bool IsReading() const { return m_direction == READ; }
    size_t GetPosition() const { return m_position; }
    size_t GetCapacity() const { return m_capacity; }
    /// What has been written so far.
    std::span<const uint8_t> GetBytes() const { return {m_buffer, IsOverrun() ? m_capacity : m_position}; }
    bool IsAtEnd() const { return m_position >= m_capacity; }
    /// Some read has asked for more than the payload holds.
    bool IsOverrun() const { return m_position > m_capacity; }

    template <WireInteger T>
    OxMemStream& operator<<(T value)
    {
        return WriteInteger(static_cast<uint64_t>(value), sizeof(T));
    }
    /// A string of more than 65535 bytes writes nothing at all.
    OxMemStream& operator<<(const std::string& text);

    template <WireInteger T>
    OxMemStream& operator>>(T& value)
    {
        value = static_cast<T>(ReadInteger(sizeof(T)));
        return *this;
    }
    OxMemStream& operator>>(float& value);
    /// The text ends at its first zero byte.
    OxMemStream& operator>>(std::string& text);

    template <class T>
    T Read()
    {
        T value{};
        *this >> value;
        return value;
    }

    /// Calls `readOne` `count` times, but stops where the payload ends: a count cannot conjure up records.
    void Repeat(int64_t count, std::invocable auto readOne)
    {
        for (; count > 0 && !IsAtEnd(); --count)
            readOne();
    }

    /// Reads a `Count`, then appends that many elements, each read with its `>>`.
    template <WireInteger Count = uint16_t, class List>
    void ReadList(List& list)
    {
        Repeat(Read<Count>(), [&] { *this >> list.emplace_back(); });
    }

private:
    OxMemStream& WriteInteger(uint64_t value, size_t width);
    uint64_t ReadInteger(size_t width);
    /// Both move the position past `width` bytes and return the first; `Take` gives null when they are not all there.
    uint8_t* Append(size_t width);
    const uint8_t* Take(size_t width);
    void Grow(size_t needed);

    eDirection m_direction;
    /// Null in a stream over a received payload.
    std::unique_ptr<uint8_t[]> m_owned;
    const uint8_t* m_buffer;
    size_t m_position = 0;
    size_t m_capacity;
};
