/*
 * Formats into a 512-byte buffer first and, when the reported length shows that the text was cut,
 * once more at the exact size.
 */
#include "framework/text/Format.h"

#include <cstdio>
#include <cstring>

int format_arg_list(std::string& out, int size, const char* pattern, va_list arguments)
{
    if (!pattern)
        return -1;
    out.assign(static_cast<size_t>(size), '\0');
    const int length = std::vsnprintf(out.data(), out.size(), pattern, arguments);
    out.resize(std::strlen(out.c_str()));
    return length;
}

std::string format(const char* pattern, ...)
{
    constexpr int kFirstTrySize = 512;

    va_list arguments;
    va_list again;
    va_start(arguments, pattern);
    // The first try uses up `arguments`, so the second needs its own copy.
    va_copy(again, arguments);

    std::string text;
    // 511 bytes still fit beside the terminator; 512 need the second try.
    if (const int length = format_arg_list(text, kFirstTrySize, pattern, arguments); length >= kFirstTrySize)
        format_arg_list(text, length + 1, pattern, again);

    va_end(again);
    va_end(arguments);
    return text;
}
