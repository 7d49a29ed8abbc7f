/*
 * Keeps a bounded list of distinct problem texts behind a mutex and logs each one as it is added.
 */
#include "engine/core/Problems.h"

#include <algorithm>
#include <mutex>

namespace {

/// Some problems quote text that a server sent, so the record has to be bounded.
constexpr size_t kMostProblems = 1000;

std::mutex g_mutex;
std::vector<std::string> g_problems;

} // namespace

void Problems::report(const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    std::string problem = formatArguments(pattern, arguments);
    va_end(arguments);

    const std::lock_guard lock(g_mutex);
    // A full record turns new problems away without logging them. The log is written with this
    // mutex held, so a log sink must not call into Problems.
    if (g_problems.size() >= kMostProblems || std::ranges::find(g_problems, problem) != g_problems.end())
        return;
    logTagged("problem", "%s", problem.c_str());
    g_problems.push_back(std::move(problem));
}

std::vector<std::string> Problems::all()
{
    const std::lock_guard lock(g_mutex);
    return g_problems;
}

void Problems::clear()
{
    const std::lock_guard lock(g_mutex);
    g_problems.clear();
}
