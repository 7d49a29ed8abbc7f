/*
 * Loads the shipped tables in each of the three languages and checks what the screens rely on
 * without asking. The fixture reads them anew for each test, using the test's parameter as the
 * language. Rows, ranges and formats are checked through `CommonDataList`, the managers' speech
 * through `Assisters`.
 */
#include "app/tables/Assisters.h"
#include "app/tables/CommonDataList.h"

#include <gmock/gmock.h>

namespace {

/// The letters that follow each percent sign: "ds" for "%d from %s".
std::string conversionsOf(const std::string& pattern)
{
    std::string conversions;
    // Stepping by two passes over the letter as well, so the second sign of "%%" does not start a
    // conversion of its own: "5%% of %d" gives "%d". A sign at the very end adds a null character,
    // which none of the expected strings contain.
    for (size_t at = pattern.find('%'); at != std::string::npos; at = pattern.find('%', at + 2))
        conversions += pattern[at + 1];
    return conversions;
}

/// What the screens take for granted about the tables that the game ships with.
class PackagedTables : public testing::TestWithParam<Language> {
protected:
    PackagedTables() { tables.Initialize(GetParam()); }

    CommonDataList tables;
};

TEST_P(PackagedTables, HoldEveryRowThatTheScreensAskFor)
{
    // Indices must run from 0 without a gap up to the count; further rows do no harm.
    const auto expectRows = [](const auto& table, int count, const char* name) {
        for (int index = 0; index < count; ++index)
            EXPECT_TRUE(table.contains(index)) << name << " " << index;
    };
    expectRows(tables.m_mapBadgeInfo, 8, "badge");
    expectRows(tables.m_mapBadgeAbility, 1, "ability");
    expectRows(tables.m_mapManagerInfo, 5, "manager");
    expectRows(tables.m_mapRegion, 13, "region");
    expectRows(tables.m_mapMission, 1, "mission");
    expectRows(tables.m_mapAppellation, 1, "title");
    expectRows(tables.m_mapBalance, 3, "room");
    expectRows(tables.m_mapKeepString, 10, "keep");
    EXPECT_EQ(tables.m_vecSkin.size(), 12u);
    // Going from level to experience and back fails if two levels begin at the same experience.
    for (int level = 1; level <= CommonDataList::kMaxLevel; ++level)
        EXPECT_EQ(tables.GetLvByExp(tables.GetTotalExp(level)), level);
}

TEST_P(PackagedTables, AchievementsFitTheCountersAndTheIconSheet)
{
    // Each list is paired with the number of counters that its `_type` may point into.
    for (const auto& [table, counters] :
         {std::pair{&tables.m_vecDayArchivement, 18}, {&tables.m_vecAllArchivement, 24}}) {
        ASSERT_FALSE(table->empty());
        int position = 0;
        for (const ArchivementData& row : *table) {
            // The index must equal the position in the list, which also rules out gaps and
            // repeats.
            EXPECT_EQ(row.index, position++) << row.title;
            EXPECT_TRUE(row._type >= 0 && row._type < counters) << row.title;
            EXPECT_TRUE(row.maxcnt > 0 && row.maxcnt <= INT16_MAX) << row.title;
            EXPECT_TRUE(row.pid >= 0 && row.pid < 16) << row.title;
        }
    }
}

TEST_P(PackagedTables, GiftFormatsTakeOnlyWhatTheyAreGiven)
{
    constexpr int kFriendsHeart = 1;
    // A row without `comp` must take no arguments. The friend's heart takes a number and then a
    // name; the others take a number alone.
    for (const auto& [index, keep] : tables.m_mapKeepString)
        EXPECT_EQ(conversionsOf(keep.disc), !keep.comp ? "" : index == kFriendsHeart ? "ds" : "d") << keep.disc;
}

TEST_P(PackagedTables, EveryManagerHasWordsForEverySituationThatOccurs)
{
    Assisters speech;
    speech.Initialize(GetParam());

    for (int when = 0; when <= 38; ++when) {
        // Situations 3 and 13 to 15 are exempt, which leaves 35 of the 39 for each of the five
        // managers.
        const bool unused = when == 3 || (when >= 13 && when <= 15);
        std::string line;
        for (int who = 0; who < 5 && !unused; ++who)
            EXPECT_TRUE(speech.GetSayTableWhoWhen(who, when, line)) << who << " in " << when;
    }
}

// The tests are named after the language's file suffix, so a failure shows which tables to look
// at.
INSTANTIATE_TEST_SUITE_P(, PackagedTables, testing::Values(Language::English, Language::Korean, Language::Japanese),
                         [](const auto& test) { return fileSuffix(test.param); });

} // namespace
