#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>

#define PRINTF_LIKE(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))

/// Writes one line to standard error. Safe from any thread.
void logLine(const char* pattern, ...) PRINTF_LIKE(1, 2);
void logTagged(const char* tag, const char* pattern, ...) PRINTF_LIKE(2, 3);

/// Sends the lines to `sink` instead; an empty one restores standard error.
void redirectLog(std::function<void(std::string_view line)> sink);

std::string formatArguments(const char* pattern, va_list arguments);
