/*
 * Reads a font description line by line into a BitmapFont and keeps the outcome by name. A failure
 * is kept as an empty entry, so it is neither retried nor reported again until the cache is
 * cleared. Map entries do not move, so the pointers handed out last until then.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Files.h"
#include "engine/core/Problems.h"
#include "engine/render/TextureCache.h"

#include <charconv>

namespace {

std::map<std::string, std::optional<BitmapFont>> g_fonts;

std::string_view valueOf(std::string_view line, const std::string& key)
{
    // The space and '=' keep "x" from matching inside "xoffset=" or "xadvance=". A quoted value
    // may contain spaces; any other ends at the next one.
    const size_t at = line.find(' ' + key + '=');
    if (at == line.npos)
        return {};
    line.remove_prefix(at + key.size() + 2);
    return line.starts_with('"') ? line.substr(1, line.find('"', 1) - 1) : line.substr(0, line.find(' '));
}

void readLine(std::string_view line, BitmapFont& font)
{
    const auto whole = [line](const char* key) {
        const std::string_view digits = valueOf(line, key);
        int value = 0;
        // A missing or malformed number leaves 0, and a fraction is dropped.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    };
    const auto number = [&](const char* key) { return static_cast<float>(whole(key)); };

    // The picture is looked up beside the description: "fonts/a.fnt" gives the prefix "fonts/",
    // and a name without a slash gives none.
    if (line.starts_with("common "))
        font.lineHeight = number("lineHeight");
    else if (line.starts_with("page "))
        font.texture = TextureCache::get(font.name.substr(0, font.name.rfind('/') + 1).append(valueOf(line, "file")));
    else if (line.starts_with("char "))
        font.letters[static_cast<char32_t>(whole("id"))] = {
            {number("x"), number("y"), number("width"), number("height")},
            {number("xoffset"), number("yoffset")},
            number("xadvance")};
}

std::optional<BitmapFont> load(const std::string& name)
{
    const std::optional<std::string> text = Files::read(name);
    if (!text)
        return std::nullopt;
    // This is only recorded; the lines that are there are still used.
    if (!text->ends_with('\n'))
        Problems::report("%s: ends in the middle of a line", name.c_str());

    BitmapFont font = {.name = name};
    for (std::string_view rest = *text; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        readLine(line, font);
        // The extra 1 skips the line break, which the last line may lack.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    if (font.texture && !font.letters.empty())
        return font;
    Problems::report("%s: no picture or no letters", name.c_str());
    return std::nullopt;
}

} // namespace

const BitmapFont* BitmapFont::get(const std::string& name)
{
    const auto [entry, added] = g_fonts.try_emplace(name);
    if (added)
        entry->second = load(name);
    return entry->second ? &*entry->second : nullptr;
}

void BitmapFont::clearCache()
{
    g_fonts.clear();
}
