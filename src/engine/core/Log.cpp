/*
 * Formats printf-style patterns and passes each finished line to the sink or, without one, to
 * standard error. Formatting happens before the mutex is taken, so the lock covers only the sink
 * and the output.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace {

std::mutex g_mutex;
std::function<void(std::string_view)> g_sink;

void write(std::string line)
{
    while (line.ends_with('\n'))
        line.pop_back();

    // The sink runs under this mutex, which is not recursive, so a sink must neither log nor
    // redirect the log.
    const std::lock_guard lock(g_mutex);
    if (g_sink)
        g_sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

std::string formatArguments(const char* pattern, va_list arguments)
{
    // Measuring uses up an argument list, hence the copy. A formatting failure gives a negative
    // length, which becomes an empty text.
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);

    std::string text(static_cast<size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

void logLine(const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    write(formatArguments(pattern, arguments));
    va_end(arguments);
}

void logTagged(const char* tag, const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    write(std::string(tag) + ": " + formatArguments(pattern, arguments));
    va_end(arguments);
}

void redirectLog(std::function<void(std::string_view)> sink)
{
    const std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}
