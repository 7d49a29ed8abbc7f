#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

constexpr char32_t kReplacement = U'\uFFFD';

/// Takes the first character off a non-empty text; a malformed one reads as `kReplacement`.
char32_t takeFirst(std::string_view& text);

/// The bytes of a valid character.
std::string encode(char32_t character);

/// The longest start of `text` that has at most `bytes` bytes and splits no character.
std::string_view cut(std::string_view text, size_t bytes);

} // namespace Utf8
