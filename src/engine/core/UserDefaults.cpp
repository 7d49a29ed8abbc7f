/*
 * Holds settings as text in a sorted map and stores them as one flat JSON object of strings. Typed
 * getters and setters convert to and from that text, so all changes pass through setString, which
 * marks the store as changed. Loading comes first, since it sets the path that flush writes to. A
 * store that cannot be read is moved aside, or else saving is turned off, so that it is never
 * overwritten.
 */
#include "engine/core/UserDefaults.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RapidJson.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace {

constexpr const char* kStoreName = "/settings.json";

template <class Number>
Number parseNumber(const std::string& text, Number fallback)
{
    // On text that is no number or is out of range, from_chars leaves its target alone, so the
    // fallback survives. Trailing text is ignored: "12px" reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

std::string unusedNameBeside(const std::string& path)
{
    // Counts up from 1 to the first free name, so an earlier store set aside is not replaced.
    for (int number = 1;; ++number)
        if (std::string name = path + ".unreadable-" + std::to_string(number); access(name.c_str(), F_OK) != 0)
            return name;
}

} // namespace

UserDefaults& UserDefaults::shared()
{
    static UserDefaults defaults;
    return defaults;
}

void UserDefaults::load()
{
    *this = {};
    m_path = Files::dataFolder() + kStoreName;
    const std::optional<std::string> text = Files::readPath(m_path);
    // A missing file is a normal first run. errno has to be looked at before another call can
    // change it.
    const bool absent = !text && errno == ENOENT;
    if (!absent && !(text && parse(*text)))
        setAside();
}

bool UserDefaults::parse(const std::string& text)
{
    const JsonDocument document(text);
    for (const auto& [key, value] : document.root().members()) {
        // One value that is not a string rejects the store, though the entries read before it stay
        // held.
        if (!value.isString())
            return false;
        m_values[key] = value.asString();
    }
    // Text that is not JSON, or whose root is not an object, has no members and skips the loop, so
    // it is caught here.
    return document.root().isObject();
}

void UserDefaults::setAside()
{
    const std::string aside = unusedNameBeside(m_path);
    if (rename(m_path.c_str(), aside.c_str()) == 0) {
        logLine("%s cannot be read; it is kept as %s", m_path.c_str(), aside.c_str());
        // The old file is gone from its place, so the next flush must write a new one even if no
        // setting changes.
        m_changed = true;
        return;
    }
    logLine("%s can be neither read nor moved (%s); settings will not be saved", m_path.c_str(), std::strerror(errno));
    // With no path, flush leaves the unreadable file untouched.
    m_path.clear();
}

bool UserDefaults::flush()
{
    // With nothing to save this is a success; with changes but no path it is a failure.
    if (!m_changed || m_path.empty())
        return !m_changed;

    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    writer.StartObject();
    for (const auto& [key, value] : m_values) {
        writer.Key(key.c_str());
        writer.String(value.c_str());
    }
    writer.EndObject();

    // After a failed write the mark stays set, so the next flush tries again.
    m_changed = !Files::replaceAtomically(m_path, text.GetString());
    if (m_changed)
        logLine("cannot write %s: %s", m_path.c_str(), std::strerror(errno));
    return !m_changed;
}

bool UserDefaults::getBool(const std::string& key, bool fallback) const
{
    // A stored text other than "true" reads as false, whatever the fallback.
    return getString(key, fallback ? "true" : "false") == "true";
}

int UserDefaults::getInt(const std::string& key, int fallback) const
{
    return parseNumber(getString(key), fallback);
}

float UserDefaults::getFloat(const std::string& key, float fallback) const
{
    return parseNumber(getString(key), fallback);
}

std::string UserDefaults::getString(const std::string& key, const std::string& fallback) const
{
    const auto entry = m_values.find(key);
    return entry != m_values.end() ? entry->second : fallback;
}

void UserDefaults::setBool(const std::string& key, bool value)
{
    setString(key, value ? "true" : "false");
}

void UserDefaults::setInt(const std::string& key, int value)
{
    setString(key, std::to_string(value));
}

void UserDefaults::setFloat(const std::string& key, float value)
{
    std::array<char, 32> digits;
    // to_chars writes the shortest digits that read back as the same float, such as "0.1".
    setString(key, {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr});
}

void UserDefaults::setString(const std::string& key, std::string value)
{
    const auto [entry, added] = m_values.try_emplace(key);
    // A new key counts as a change even when its value is empty.
    m_changed |= added || entry->second != value;
    entry->second = std::move(value);
}
