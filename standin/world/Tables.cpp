/*
 * Turns the package's JSON tables into typed rows and answers questions about them. `Tables::load`
 * sends each table through `read` with a parser for its row type, then checks the rows that are
 * later indexed without a bounds check. The lookups after it rely on a load that returned true;
 * they change nothing and find rows by position.
 */
#include "standin/world/Tables.h"

#include "engine/core/Json.h"

#include <span>

namespace standin {
namespace {

/// By `Goods`.
constexpr int16_t kPlainTexts[] = {3, 2, 4, 5, 6, 7, 8, 9, 0};

template <class Row, class Parse>
bool read(std::vector<Row>& rows, const std::string& name, Parse parse)
{
    // Rows keep the order of the file, since their position serves as the index. A table without
    // rows counts as a failure, just like an absent one.
    rows.clear();
    if (const auto document = JsonDocument::load("table/" + name + ".json"))
        for (const Json& row : document->root().elements())
            rows.push_back(parse(row));
    return !rows.empty();
}

std::vector<int32_t> parseLevels(const Json& row)
{
    std::vector<int32_t> starts;
    // The keys are counted up from "1" and the first gap ends the list: {"1": 0, "2": 100, "4":
    // 600} gives 0 and 100.
    for (Json start = row["1"]; start.isInt(); start = row[std::to_string(starts.size() + 1)])
        starts.push_back(start.asInt());
    return starts;
}

RoomRow parseRoom(const Json& row)
{
    return {row["coin"].asInt(), row["heart"].asInt(), row["rpoint_magni"].asInt(), row["award"].asInt(),
            row["exp"].asInt()};
}

BadgeRow parseBadge(const Json& row)
{
    const std::string source = row["buytype"].asString();
    // Capped because `upgradeChance` has `kBadgeSlots` entries.
    BadgeRow badge{.topLevel = std::min(row["maxlv"].asInt(), kBadgeSlots), .rerollCoins = row["resetcoin"].asInt()};
    // With any other source the badge keeps a price of no amount and `givenAt` 0, so it is neither
    // sold nor given.
    if (source == "coin" || source == "dia")
        badge.price = {source == "dia" ? Goods::Dia : Goods::Coins, row["accum"].asInt()};
    else if (source == "level")
        badge.givenAt = row["accum"].asInt();
    for (int level = 0; level < kBadgeSlots; ++level)
        badge.upgradeChance[level] = row["lv" + std::to_string(level)].asInt();
    return badge;
}

AbilityRow parseAbility(const Json& row)
{
    return {static_cast<Ability>(row["type"].asInt()), row["accum"].asInt()};
}

MissionRow parseMission(const Json& row)
{
    return {static_cast<Measure>(row["kind"].asInt()), row["goal"].asInt()};
}

GoalRow parseTitle(const Json& row)
{
    return {static_cast<int16_t>(row["index"].asInt()), static_cast<size_t>(row["_type"].asInt()), row["goal"].asInt()};
}

GoalRow parseAchievement(const Json& row)
{
    GoalRow achievement = parseTitle(row);
    achievement.goal = row["maxcnt"].asInt();
    // A missing type has to read as `kNone`, because 0 is itself a kind of goods.
    for (const std::string number : {"0", "1"})
        if (const int goods = row["type" + number].asInt(kNone); goods != kNone)
            achievement.prizes.push_back({static_cast<Goods>(goods), row["num" + number].asInt()});
    return achievement;
}

bool countersExist(const std::vector<GoalRow>& rows, size_t counters)
{
    return std::all_of(rows.begin(), rows.end(), [=](const GoalRow& row) { return row.counter < counters; });
}

} // namespace

MailText plainText(Goods goods)
{
    // There is no range check: `goods` must be one of the nine kinds that `kPlainTexts` covers.
    return static_cast<MailText>(kPlainTexts[static_cast<size_t>(goods)]);
}

bool Tables::load()
{
    std::vector<std::vector<int32_t>> levels;
    // The chain stops at the first table that fails, and those after it keep what they held.
    const bool allRead =
        read(levels, "table_en_char_lv", parseLevels) && read(rooms, "balance_en_balance", parseRoom) &&
        read(badges, "table_en_badge_info", parseBadge) && read(abilities, "table_en_badge_ability", parseAbility) &&
        read(managerPrices, "table_en_manager_info", [](const Json& row) { return row["diamond"].asInt(); }) &&
        read(skinLevels, "skin_en_balance", [](const Json& row) { return row["level"].asInt(); }) &&
        read(missions, "table_en_mission", parseMission) && read(titles, "table_en_appellation", parseTitle) &&
        read(dailyAchievements, "archivement_en_day", parseAchievement) &&
        read(overallAchievements, "archivement_en_all", parseAchievement);
    if (!allRead)
        return false;
    // The last row holds the thresholds. `back` needs a row, which the successful read guarantees.
    levelStarts = levels.back();
    // A row for `High`, the last class, means that `room` finds one for each class.
    return !levelStarts.empty() && rowAt(rooms, static_cast<int>(RoomClass::High)) &&
           countersExist(titles, kOverallCounters) && countersExist(dailyAchievements, kDailyCounters) &&
           countersExist(overallAchievements, kOverallCounters);
}

int Tables::levelOf(int32_t experience) const
{
    // Counts the levels already begun, so the starts must ascend. With 0, 100 and 300, experience
    // 99 is level 1 and 100 is level 2.
    return static_cast<int>(std::upper_bound(levelStarts.begin(), levelStarts.end(), experience) - levelStarts.begin());
}

int Tables::strengthOf(const Account& account, Ability ability) const
{
    const Badge* badge = findById(account.badges, account.wornBadge);
    if (!badge)
        return 0;
    int strength = 0;
    // Abilities past the badge's level are still locked. The level must not exceed the number of
    // abilities, while an index without a row adds nothing.
    for (int16_t index : std::span(badge->abilities).first(badge->level))
        if (const AbilityRow* row = rowAt(abilities, index); row && row->ability == ability)
            strength += row->strength;
    return strength;
}

} // namespace standin
