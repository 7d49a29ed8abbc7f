/*
 * Helpers for the clock, for repeating timers, and for counting and grouping characters in text.
 */
#include "framework/text/Common.h"

#include "engine/core/Clock.h"

#include <bit>

int64_t Common::timeIntervalSince1970()
{
    return Clock::seconds();
}

void Common::GetRemainTime(int& remain, int& count, int64_t now, int64_t since, int period)
{
    remain = count = 0;
    if (period <= 0)
        return;
    // Both times come from a server, so the arithmetic wraps instead of overflowing.
    const auto elapsed = static_cast<int32_t>(static_cast<uint64_t>(now) - static_cast<uint64_t>(since));
    count = elapsed / period;
    // With a period of 60, 150 elapsed seconds give count 2 and remain 30, while 120 give a full
    // 60. If `now` is 10 seconds before `since`, the remainder is -10 and remain is 70; the 64-bit
    // subtraction keeps that from overflowing.
    remain = static_cast<int32_t>(int64_t{period} - elapsed % period);
}

int Common::GetUtf8GlyphCount(const std::string& text)
{
    constexpr int kLongestSequence = 4;

    int count = 0;
    int awaited = 0;
    for (const char byte : text) {
        // No leading one is ASCII, one is a continuation byte, and two to four open a sequence of
        // that many bytes.
        const int leadingOnes = std::countl_one(static_cast<uint8_t>(byte));
        if (leadingOnes == 0)
            ++count;
        else if (leadingOnes == 1)
            count += awaited > 0 && --awaited == 0;
        else if (leadingOnes <= kLongestSequence)
            awaited = leadingOnes - 1;
    }
    return count;
}

void Common::FormatComma(int64_t value, std::string& out)
{
    constexpr size_t kGroup = 3;

    out = std::to_string(value);
    // Keeps a comma from following the minus: -123456 becomes "-123,456".
    const size_t sign = value < 0;
    for (size_t end = out.size(); end > sign + kGroup; end -= kGroup)
        out.insert(end - kGroup, 1, ',');
}

std::string Common::FormatComma(int64_t value)
{
    std::string text;
    FormatComma(value, text);
    return text;
}
