/*
 * Writes small tables into a temporary package and checks how `CommonDataList` and `Assisters`
 * read them, above all when they are odd or broken. Each test writes its files first and then
 * calls `Initialize`, since that is when they are read. The expected values record the rules for
 * language fallback, repeated indices, wrong types and overlong speech.
 */
#include "app/tables/Assisters.h"
#include "app/tables/CommonDataList.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Every line that the manager comes up with when asked often enough.
std::set<std::string> linesOf(const Assisters& speech, int who, int when)
{
    std::set<std::string> lines;
    std::string line;
    // The line is drawn at random, so it is asked for 200 times; with two equally likely lines,
    // missing one is practically impossible. A lookup that fails ends the loop at once and gives
    // an empty set.
    for (int draw = 0; draw < 200 && speech.GetSayTableWhoWhen(who, when, line); ++draw)
        lines.insert(line);
    return lines;
}

class Tables : public testing::Test {
protected:
    TemporaryPackage package;
    LogCapture log;
    CommonDataList tables;
    Assisters speech;
};

TEST_F(Tables, TheLanguageCodeChoosesTheFile)
{
    package.write("table/table_kr_region.json", R"([{"index": 3, "region": "숲"}])");
    package.write("table/table_jp_region.json", R"([{"index": 3, "region": "森"}])");
    package.write("table/table_en_region.json", R"([{"index": 3, "region": "Wood"}])");

    // Codes 8 and 9 have files of their own; all others here, even -1 and 10, lead to English. The
    // same object is initialised each time, so a new language must replace the rows of the last.
    for (const auto& [code, expected] : {std::pair{8, "숲"}, {9, "森"}, {0, "Wood"}, {-1, "Wood"}, {10, "Wood"}}) {
        tables.Initialize(toLanguage(code));
        std::string name;
        EXPECT_TRUE(tables.GetRegionString(3, name));
        // The failed lookup must leave `name` as it was, which the next line relies on.
        EXPECT_FALSE(tables.GetRegionString(4, name));
        EXPECT_EQ(name, expected) << code;
    }
}

TEST_F(Tables, ALevelBeginsAtItsExperience)
{
    std::string levels = R"("1": 0)";
    // Level n begins at 50 * n * (n - 1): level 2 at 100, level 3 at 300, level 100 at 495000. The
    // row {"2": 7} in front must be ignored, as the last row counts.
    for (int level = 2; level <= 100; ++level)
        levels += ", \"" + std::to_string(level) + "\": " + std::to_string(50 * level * (level - 1));
    package.write("table/table_en_char_lv.json", R"([{"2": 7}, {)" + levels + "}]");
    tables.Initialize(Language::English);

    for (const auto& [exp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {494'999, 99}, {495'000, 100}, {INT_MAX, 100}})
        EXPECT_EQ(tables.GetLvByExp(exp), level) << exp;
    EXPECT_EQ(tables.GetTotalExp(3), 300);
    // Past the last level there is no start to reach, so the answer is the largest int.
    EXPECT_EQ(tables.GetTotalExp(101), INT_MAX);
}

TEST_F(Tables, ARepeatedIndexReplacesInAMapAndStaysInAList)
{
    package.write("table/table_en_keep.json",
                  R"([{"index": 1, "comp": "TRUE"}, {"index": 1, "comp": "true"}, {"index": 2, "comp": "TRUE"}])");
    package.write("table/archivement_en_all.json", R"([{"index": 1, "num0": 5}, {"index": 1, "num1": 6}])");
    tables.Initialize(Language::English);

    // The second row with index 1 has replaced the first, and its lower-case "true" does not count
    // as true.
    EXPECT_FALSE(tables.GetKeepString(1)->comp);
    EXPECT_TRUE(tables.GetKeepString(2)->comp);
    // The count is that of the rows kept, 2, and not of the 3 in the file.
    EXPECT_THAT(log.text(), HasSubstr("LoadKeepStringsJsonData, 2 Count Load"));
    ASSERT_EQ(tables.m_vecAllArchivement.size(), 2u);
    EXPECT_EQ(tables.m_vecAllArchivement[1].num1, 6);
    EXPECT_EQ(tables.m_vecAllArchivement[1].kind, ArchivementKind::Overall);
}

TEST_F(Tables, AValueOfTheWrongTypeReadsAsMissing)
{
    package.write("table/table_en_badge_info.json",
                  R"([7, {"index": 2, "name": 5, "accum": "9", "maxlv": 1.5, "lv5": 40, "resetcoin": 5000000000}])");
    tables.Initialize(Language::English);

    // The bare 7 is no object, yet it makes a row, whose missing index reads as -1.
    EXPECT_NE(tables.GetBadgeInfo(-1), nullptr);
    const BadgeInfoData* badge = tables.GetBadgeInfo(2);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->name, "");
    EXPECT_EQ(badge->accum, 0);
    // 1.5 is not an integer and reads as 0, just as the quoted "9" does for `accum`.
    EXPECT_EQ(badge->maxlv, 0);
    EXPECT_THAT(badge->lv, ElementsAre(0, 0, 0, 0, 0, 40));
    // 5000000000 does not fit in 32 bits, so the default for this field applies, which is not 0.
    EXPECT_EQ(badge->resetcoin, 100'000);
}

TEST_F(Tables, ABrokenTableStaysEmptyAndTheOthersLoad)
{
    package.write("table/table_en_badge_info.json", R"([{"index": 0}, {"ind)");
    package.write("table/table_en_manager_info.json", R"({"index": 0})");
    package.write("table/skin_en_balance.json", R"([{"title": "Gear"}])");

    // Broken tables do not make the call fail. The first is cut off in its second row and loses
    // its first as well; the other is an object where a list is needed.
    EXPECT_TRUE(tables.Initialize(Language::English));
    EXPECT_EQ(tables.GetBadgeInfo(0), nullptr);
    EXPECT_EQ(tables.GetManagerInfoJsonData(0), nullptr);
    // Without a level table any experience gives the top level.
    EXPECT_EQ(tables.GetLvByExp(0), 100);
    EXPECT_EQ(tables.m_vecSkin.size(), 1u);
    EXPECT_THAT(log.text(), testing::AllOf(HasSubstr("Err.."), HasSubstr("parse Error")));
}

TEST_F(Tables, SpeechIsFoundByPositionAndSplitAtSemicolons)
{
    package.write("table/table_en_manager_say.json",
                  R"([{"index": 9, "0": "Hi;;Ho;", "1": ";", "4": "Hop", "5": "No"}])");
    speech.Initialize(Language::English);

    // The row is found as number 0 in spite of its index 9, and the empty pieces between and after
    // semicolons are dropped.
    EXPECT_THAT(linesOf(speech, 0, 0), ElementsAre("Hi", "Ho"));
    EXPECT_THAT(linesOf(speech, 4, 0), ElementsAre("Hop"));
    // Manager 1 has nothing but a semicolon, and 5 is past the last manager although the row has
    // such a key. Situation 9 fails because the index in the file is not used.
    for (const auto& [who, when] : {std::pair{1, 0}, {5, 0}, {-1, 0}, {0, 9}, {0, 1}, {0, -1}})
        EXPECT_THAT(linesOf(speech, who, when), IsEmpty()) << who << " in " << when;
}

TEST_F(Tables, OverlongSpeechIsCutBetweenCharacters)
{
    // With the three bytes of the Korean character the line would reach 1024 bytes, one too many.
    // The whole character has to go, since cutting at 1023 would leave two of its bytes.
    const std::string start(1021, 'a');
    package.write("table/table_en_manager_say.json", R"([{"0": ")" + start + R"(돌;lost"}])");
    speech.Initialize(Language::English);

    EXPECT_THAT(linesOf(speech, 0, 0), ElementsAre(start));
}

} // namespace
