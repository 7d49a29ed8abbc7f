/*
 * Checks the string scripts and pages of the three languages against each other and against the
 * fonts. Each script is run in a Lua state of its own, with `StringTable` standing where the
 * game's string manager would be, and the texts it adds are then compared as a map. The helpers
 * reduce a text to what matters for a test: its conversions, or the characters that cannot be
 * drawn.
 */
#include "app/Language.h"
#include "app/Texts.h"
#include "engine/core/Files.h"
#include "engine/core/Utf8.h"
#include "engine/script/LuaClass.h"
#include "engine/script/LuaState.h"
#include "engine/text/Font.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>

namespace {

constexpr Language kLanguages[] = {Language::English, Language::Korean, Language::Japanese};

/// What a language's script adds, in a form that can be walked.
class StringTable {
public:
    explicit StringTable(Language language)
    {
        // The pointer is set just for the run, so that `Instance` leads the script's calls to this
        // table.
        m_pInst = this;
        const LuaState lua;
        LuaClass<StringTable>(lua.get(), "StringTable", "StringInst").method<&StringTable::add>("add");
        EXPECT_TRUE(Lua::runFile(lua.get(), std::string("table/stringtable_") + fileSuffix(language) + ".lua"));
        m_pInst = nullptr;
    }

    static StringTable* Instance() { return m_pInst; }

    std::map<int, std::string> texts;

private:
    void add(int number, const std::string& text) { texts[number] = text; }

    static inline StringTable* m_pInst = nullptr;
};

/// The conversions of a format, joined. A percent sign that starts none appears alone.
std::string conversionsOf(const std::string& text)
{
    // "%d of %5.1f, 100%" becomes "%d%5.1f%", and "%%" stays whole because it is tried first.
    static const std::regex kConversion(R"(%(%|[0-9.]*[dfs])?)");
    std::string conversions;
    for (std::sregex_iterator match(text.begin(), text.end(), kConversion), end; match != end; ++match)
        conversions += match->str();
    return conversions;
}

std::map<int, std::string> conversionsByNumber(Language language)
{
    StringTable table(language);
    // The texts are replaced in place and the numbers stay, so comparing two maps also shows a
    // text that one language lacks.
    for (auto& [number, text] : table.texts)
        text = conversionsOf(text);
    return table.texts;
}

std::string charactersWithoutGlyph(std::string_view text)
{
    std::string missing;
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t character = Utf8::takeFirst(text);
        // Bytes that do not decode come out as the replacement character and count as missing.
        // What `takeFirst` removed is the difference in length between `before` and `text`.
        if (character != U'\n' && (character == Utf8::kReplacement || !Font::hasGlyph(character)))
            missing += before.substr(0, before.size() - text.size());
    }
    return missing;
}

} // namespace

TEST(Languages, HaveTheSameTextsWithTheSameConversions)
{
    const auto english = conversionsByNumber(Language::English);
    // One known format proves that the script was read and its conversions found; without it,
    // three empty tables would agree.
    ASSERT_EQ(english.at(static_cast<int>(Text::AskRematch)), "%s%d%d");

    for (const Language language : {Language::Korean, Language::Japanese})
        EXPECT_THAT(conversionsByNumber(language), testing::ContainerEq(english)) << fileSuffix(language);
}

TEST(Languages, LinkToPagesOfTheirOwn)
{
    const std::string scheme = "package:";
    for (const Language language : kLanguages) {
        const StringTable table(language);
        for (const Text link : {Text::TermsAddress, Text::PrivacyAddress}) {
            const std::string& address = table.texts.at(static_cast<int>(link));
            // This one asserts, since the `substr` below relies on the scheme being there.
            ASSERT_THAT(address, testing::StartsWith(scheme));
            EXPECT_THAT(address, testing::EndsWith(std::string(fileSuffix(language)) + ".html"));
            EXPECT_TRUE(Files::read(address.substr(scheme.size()))) << address;
        }
    }
}

TEST(Languages, UseOnlyCharactersThatTheFontsHave)
{
    // Tries the helper itself first: Latin, Korean and Japanese pass, and the Thai letter is
    // reported.
    ASSERT_EQ(charactersWithoutGlyph("A가あ勝ก"), "ก");

    for (const char* folder : {"table", "pages"})
        for (const auto& file : std::filesystem::directory_iterator(Files::fullPath(folder)))
            EXPECT_EQ(charactersWithoutGlyph(Files::readPath(file.path()).value()), "") << file.path();
}
