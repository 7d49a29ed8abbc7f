/*
 * Turns the promotion server's answer into button texts and addresses. `parsePromotion` cuts the
 * answer down to its array, parses it and hands the first entry to `readButtons`, which decodes
 * the escapes in the two texts but not in the addresses. Failures on the way pass through
 * `dropped`, which logs the reason and yields an empty optional.
 */
#include "app/services/Promotion.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <charconv>
#include <cstdint>

namespace {

// `sizeof` counts the closing null, so this is 6 - 1 = 5: the "u" and four digits.
constexpr size_t kEscapeLength = sizeof "uXXXX" - 1;
constexpr int kHexadecimal = 16;

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPaired = 0x10000;

/// The UTF-16 unit of the escape that `text` starts with.
std::optional<char32_t> escapeAt(std::string_view text)
{
    if (text.size() < kEscapeLength || text.front() != 'u')
        return std::nullopt;
    uint16_t unit = 0;
    const char* end = text.data() + kEscapeLength;
    // `from_chars` stops at the first character that is not a hexadecimal digit, so it reaches
    // `end` only if all four are. "u12G4" stops after two and is no escape. Four digits always fit
    // into 16 bits.
    if (std::from_chars(text.data() + 1, end, unit, kHexadecimal).ptr != end)
        return std::nullopt;
    return unit;
}

bool isAmong(char32_t unit, char32_t surrogates)
{
    return unit >= surrogates && unit < surrogates + kSurrogateCount;
}

/// The character that starts with `unit`; the second half of a pair is taken off `rest`.
char32_t completeCharacter(char32_t unit, std::string_view& rest)
{
    if (!isAmong(unit, kHighSurrogates))
        return isAmong(unit, kLowSurrogates) ? Utf8::kReplacement : unit;

    const std::optional<char32_t> low = escapeAt(rest);
    // `rest` is left untouched here, so whatever follows the lone half is decoded on its own
    // afterwards.
    if (!low || !isAmong(*low, kLowSurrogates))
        return Utf8::kReplacement;
    rest.remove_prefix(kEscapeLength);
    // For D83D and DE00: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
    return kFirstPaired + (unit - kHighSurrogates) * kSurrogateCount + (*low - kLowSurrogates);
}

std::optional<PromotionButtons> dropped(const char* reason)
{
    logLine("Err..%s", reason);
    return std::nullopt;
}

std::optional<PromotionButtons> readButtons(Json entry)
{
    // A missing key is accepted, but one value of another type drops the whole promotion.
    for (const char* key : {"btn1_text", "btn1_url", "btn2_text", "btn2_url"})
        if (entry[key].exists() && !entry[key].isString())
            return dropped("A button's value is not a text.");
    return PromotionButtons{unicodeDecode(entry["btn1_text"].asString()), entry["btn1_url"].asString(),
                            unicodeDecode(entry["btn2_text"].asString()), entry["btn2_url"].asString()};
}

} // namespace

std::optional<PromotionButtons> parsePromotion(std::string_view answer)
{
    const size_t lastBracket = answer.rfind(']');
    if (lastBracket == std::string_view::npos)
        return dropped("The answer holds no array.");

    // Keeps everything up to and including the last bracket: "[{}]xy" has it at 3, so four
    // characters are parsed.
    const JsonDocument document(answer.substr(0, lastBracket + 1));
    if (document.error())
        return dropped(document.error());
    const Json entry = document.root().at(0);
    return entry.isObject() ? readButtons(entry) : dropped("The answer holds no promotion.");
}

std::string unicodeDecode(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        if (const std::optional<char32_t> unit = escapeAt(text)) {
            // Taken off first, because `completeCharacter` looks for the second half at the very
            // start of `text`.
            text.remove_prefix(kEscapeLength);
            decoded += Utf8::encode(completeCharacter(*unit, text));
        } else {
            // Other bytes are copied one by one, which leaves multi-byte UTF-8 characters intact.
            decoded += text.front();
            text.remove_prefix(1);
        }
    }
    return decoded;
}
