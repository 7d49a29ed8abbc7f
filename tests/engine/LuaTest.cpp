/*
 * Runs small Lua scripts against a bound C++ object and compares what its methods received with
 * the expected text. The fixture is itself the bound class: scripts reach it through probe(), its
 * methods write their arguments to a stream, and run returns that stream. Script errors do not
 * surface in run's result, so they are checked through Problems instead.
 */
#include "engine/core/Problems.h"
#include "engine/script/LuaClass.h"
#include "engine/script/LuaState.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <sstream>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Writes down what its methods are given.
class LuaBinding : public testing::Test {
public:
    // The binding gets its object from here, so a null m_instance makes probe() return nil in
    // scripts.
    static LuaBinding* Instance() { return m_instance; }

protected:
    LuaBinding()
    {
        m_instance = this;
        Problems::clear();
        LuaClass<LuaBinding>(m_lua.get(), "Probe", "probe")
            .method<&LuaBinding::take>("take")
            .method<&LuaBinding::takeTable>("takeTable");
    }

    std::string run(std::string_view source)
    {
        // Emptied first, so that each result holds the output of one script only.
        m_seen.str("");
        Lua::runChunk(m_lua.get(), source, "test.lua");
        return m_seen.str();
    }

    bool take(int16_t integer, float number, bool flag, const std::string& text)
    {
        m_seen << integer << ' ' << number << ' ' << flag << ' ' << text;
        return flag;
    }

    void takeTable(const LuaTable& table)
    {
        const LuaTable image = table.table("Image");
        m_seen << '(' << table.text("Name") << ' ' << table.number("X") << ' ' << table.flag("Visible") << ' '
               << image.textAt(1) << image.numberAt(2);
        // Elements are written recursively inside their parent's brackets, so the nesting of the
        // output mirrors that of the Lua table.
        for (const LuaTable& child : table.elements())
            takeTable(child);
        m_seen << ')';
    }

    static inline LuaBinding* m_instance = nullptr;
    LogCapture m_log;
    LuaState m_lua;
    std::ostringstream m_seen;
};

} // namespace

TEST_F(LuaBinding, ConvertsArgumentsAndResults)
{
    EXPECT_EQ(run("probe():take(-7.9, 1.5, true, 'text')"), "-7 1.5 1 text");
    // 65537 wraps to 16 bits as 65537 - 65536 = 1. A numeric 0 counts as false here, although Lua
    // itself treats it as true.
    EXPECT_EQ(run("probe():take(65537, '2', 0, 12)"), "1 2 0 12");
    EXPECT_EQ(run("probe():take(0/0, {}, 0.5, {})"), "0 0 1 ");
    EXPECT_EQ(run("probe():take()"), "0 0 0 ");
    EXPECT_EQ(run("if probe():take(1, 1, true, '|') == true then probe():take(2, 2, false) end"), "1 1 1 |2 2 0 ");
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
}

TEST_F(LuaBinding, ReadsNestedTablesAndForgivesWhatIsNotOne)
{
    // The outer table has no Image, which reads as an empty text and 0. The final 5 is no table
    // and is visited as an empty one, giving the last "( 0 0 0)".
    EXPECT_EQ(run("probe():takeTable{Name = 'a', X = 2.5, Visible = true, {Image = {'b.png', 8}, {}}, 5}"),
              "(a 2.5 1 0( 0 0 b.png8( 0 0 0))( 0 0 0))");
    EXPECT_EQ(run("probe():takeTable()"), "( 0 0 0)");
}

TEST_F(LuaBinding, AnErrorStopsTheScriptAndIsRecordedWithItsLine)
{
    EXPECT_EQ(run("probe():take(1)\nprobe().take(2)\nprobe():take(3)"), "1 0 0 ");
    run("\n\nnot a script");
    // A leading escape character marks a binary chunk, which is refused because only source text
    // is accepted.
    run("\x1bLJ\x02");
    EXPECT_FALSE(Lua::runFile(m_lua.get(), "absent.lua"));
    run("kept = probe()");
    // Scripts may keep an object beyond its life: probe() now gives nil, while the kept reference
    // must raise an error instead of reaching the old object.
    m_instance = nullptr;
    run("if probe() == nil then kept:take() end");

    EXPECT_THAT(Problems::all(),
                ElementsAre(StartsWith("test.lua:2: method called without its Probe"), StartsWith("test.lua:3:"),
                            HasSubstr("wrong mode"), StartsWith("absent.lua:"), HasSubstr("no longer exists")));
}

TEST_F(LuaBinding, OpensOnlyMathAndOs)
{
    // If one of the named globals existed, the last argument would be 'more'. All are nil, so the
    // text stays empty.
    EXPECT_EQ(run("probe():take(math.max(3, 4), 0, os.time(), (print or string or table or io or jit) and 'more')"),
              "4 0 1 ");
}
