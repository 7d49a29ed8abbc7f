/*
 * Reads an id from its file, or makes one and returns it only once it is stored, so that the next
 * run finds the same.
 */
#include "platform/desktop/StoredId.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <random>

namespace {

constexpr size_t kIdLength = 32;

/// From the system's entropy: the game's own sequence is predictable.
std::string randomId()
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::random_device entropy;
    std::string id(kIdLength, '0');
    // 16 divides the generator's range evenly, so the digits are equally likely: 35 % 16 gives
    // '3'.
    for (char& digit : id)
        digit = kDigits[entropy() % kDigits.size()];
    return id;
}

} // namespace

std::optional<std::string> storedRandomId(const std::string& path)
{
    std::optional<std::string> stored = Files::readPath(path);
    if (stored && !stored->empty())
        return stored;

    // An empty file is filled like a missing one. `errno` must be tested before another call
    // changes it.
    if (stored || errno == ENOENT)
        if (std::string id = randomId(); Files::replaceAtomically(path, id))
            return id;
    logLine("No id can be kept in %s", path.c_str());
    return std::nullopt;
}
