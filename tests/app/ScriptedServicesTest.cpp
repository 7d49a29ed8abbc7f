/*
 * Runs small Lua scripts against the settings and the string manager and checks what arrives on
 * the C++ side. Both services are reached from Lua through a static instance pointer, so each test
 * sets that pointer before it initialises the service.
 */
#include "app/services/GmLuaRegister.h"
#include "app/services/GmStringManager.h"
#include "engine/core/Problems.h"
#include "engine/script/LuaState.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::StartsWith;

TEST(GmLuaRegister, ScriptsChangeTheSettings)
{
    const LuaState lua;
    GmLuaRegister settings("built.in");
    GmLuaRegister::m_pInst = &settings;
    settings.Initialize(lua.get());
    const auto call = [&](const std::string& method) { EXPECT_TRUE(Lua::runChunk(lua.get(), "LuaInst():" + method)); };

    EXPECT_EQ(settings.m_strServerIp, "built.in");
    // The port arrives as a Lua number, and its fraction is cut off.
    call("SetServerIp('other.host', 9000.7)");
    EXPECT_EQ(settings.m_strServerIp, "other.host");
    EXPECT_EQ(settings.m_nPort, 9000);

    for (const char* unusable : {"0", "-5", "0/0"}) {
        // Setting 60 first shows that the 120 below comes from the unusable value and was not left
        // by the round before. In Lua, 0/0 is not a number.
        call("SetReversiFlipFps(60)");
        EXPECT_EQ(settings.m_fReversiFlipFps, 60);
        call(std::string("SetReversiFlipFps(") + unusable + ")");
        EXPECT_EQ(settings.m_fReversiFlipFps, 120);
    }

    std::vector<std::string> resources;
    // Nobody listens yet, so this resource is dropped and not kept for a later listener.
    call("addres('unheard.png', 0)");
    settings.m_onAddResource = [&](const char* path, int) { resources.emplace_back(path); };
    call("addres('heard.png', 0)");
    EXPECT_THAT(resources, ElementsAre("heard.png"));
}

TEST(GmStringManager, HoldsWhatTheLanguagesScriptAddedBeforeAnyError)
{
    const TemporaryPackage package;
    package.write("table/stringtable_kr.lua", "StringInst():add(1, '하나') StringInst():add(3, '셋')");
    package.write("table/stringtable_jp.lua", "StringInst():add(1, '一')");
    package.write("table/stringtable_en.lua", "StringInst():add(1, 'old') StringInst():add(1, 'one')\n"
                                              "StringInst():add(2, '%s has %d')\n"
                                              "StringInst().add(3, 'three')");
    const LogCapture log;
    const LuaState lua;
    GmStringManager strings;
    GmStringManager::m_pInst = &strings;
    Problems::clear();

    // Code 5 has no script of its own and falls back to English, where the second add of text 1
    // replaces the first.
    for (const auto& [code, text] : {std::pair{8, "하나"}, {9, "一"}, {0, "one"}, {5, "one"}}) {
        strings.Initialize(lua.get(), static_cast<Language>(code));
        EXPECT_EQ(textOf(Text{1}), text);
    }
    EXPECT_EQ(formatText(Text{2}, std::string("Ann"), 4), "Ann has 4");
    // An argument beyond the conversions is ignored.
    EXPECT_EQ(formatText(std::string("%s!"), "row", 4), "row!");
    // The Korean text 3 must not linger after the change of language, and the English one was
    // never added, because that line calls `add` with a dot where a colon is needed.
    EXPECT_EQ(textOf(Text{3}), "");
    // English is initialised twice, yet its script error is expected once.
    EXPECT_THAT(Problems::all(), ElementsAre(StartsWith("table/stringtable_en.lua:3:"), "there is no text 3"));
}
