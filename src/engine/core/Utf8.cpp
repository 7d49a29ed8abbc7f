/*
 * Decodes, cuts and encodes UTF-8 through the bit patterns of its bytes. Decoding takes at least
 * one byte on each call, even from malformed text, so a loop over a text comes to an end.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

bool isContinuation(char byte)
{
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

bool isWellFormed(char32_t character, size_t length)
{
    // Indexed by length: a smaller character is an overlong form, such as C0 80 for zero.
    constexpr std::array<char32_t, 5> kSmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character >= kSmallestOfLength[length] && character <= 0x10FFFF && !surrogate;
}

} // namespace

char32_t Utf8::takeFirst(std::string_view& text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    const auto length = static_cast<size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    // A stray continuation byte has one leading one, and no valid lead byte has more than four.
    // Only this byte is dropped.
    if (length == 1 || length > 4)
        return kReplacement;

    // For E2 82 AC the length is 3 and the mask 0x0F, so the value grows from 2 to 0x82 to 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (size_t taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence stays in the text and is read next as a lead byte.
        if (text.empty() || !isContinuation(text.front()))
            return kReplacement;
        character = character << 6 | (static_cast<uint8_t>(text.front()) & 0x3F);
        text.remove_prefix(1);
    }
    return isWellFormed(character, length) ? character : kReplacement;
}

std::string_view Utf8::cut(std::string_view text, size_t bytes)
{
    // text[bytes] is the first byte left out; while it continues a character, the cut moves back
    // to that character's lead byte.
    while (bytes > 0 && bytes < text.size() && isContinuation(text[bytes]))
        --bytes;
    return text.substr(0, bytes);
}

std::string Utf8::encode(char32_t character)
{
    if (character < 0x80)
        return {static_cast<char>(character)};

    // Each continuation byte takes six bits, and leaves one bit less of room in the lead byte.
    std::string bytes;
    char32_t leadRoom = 0x3F;
    do {
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (character & 0x3F)));
        character >>= 6;
        leadRoom >>= 1;
    } while (character > leadRoom);
    // For U+20AC the loop leaves 2 with a room of 0x0F; the inverted room shifted by one gives the
    // mark E0, and together they make E2.
    return static_cast<char>(~leadRoom << 1 | character) + bytes;
}
