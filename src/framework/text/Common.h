#pragma once

#include <cstdint>
#include <string>

namespace Common {

/// Whole seconds.
int64_t timeIntervalSince1970();

/// For a timer that has fired every `period` seconds from `since`: the seconds until it fires next, and how often it
/// has fired. Both are 0 unless the period is positive.
void GetRemainTime(int& remain, int& count, int64_t now, int64_t since, int period);

/// Counts each character when its last byte arrives, so a cut or stray sequence counts nothing.
int GetUtf8GlyphCount(const std::string& text);

/// 1234567 becomes "1,234,567".
void FormatComma(int64_t value, std::string& out);
std::string FormatComma(int64_t value);

} // namespace Common
