#pragma once

#include "engine/core/Log.h"

#include <cstdarg>
#include <string>

/// `printf` into a string of any length; a null pattern gives an empty one.
std::string format(const char* pattern, ...) PRINTF_LIKE(1, 2);

/// Formats at most `size - 1` bytes into `out` and returns the length that the whole text needs; for a null pattern
/// it returns -1 and leaves `out` alone.
int format_arg_list(std::string& out, int size, const char* pattern, va_list arguments);
