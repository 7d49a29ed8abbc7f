#pragma once

#include "standin/world/Account.h"

namespace standin {

/// What achievements and titles count. Those below `kDailyCounters` are also kept for the day.
enum class Counter : uint8_t {
    Matches,
    Wins,
    SinglePlayWins,
    BeginnerMatches,
    HighMatches,
    Corners,
    StonesTurned,
    Missions,
    Jewels,
    HeartsSent,
    UpgradesTried,
    MatchesWatched,
    Tutorial = kDailyCounters,
    Level,
    BestStreak,
    Friends,
    Badges,
    Managers,
};

enum class Ability : uint8_t {
    CoinPercent,
    ExperiencePercent,
    ScorePercent,
    ScorePerCorner,
    CoinsPerJewel,
    CoinsPerMission,
    ScorePerWin,
    KeepHeartChance,
};

enum class Measure : uint8_t { Win, Corners, LongestFlip, Jewels, FinalStones };

/// Rows of the keep table that name an occasion.
enum class MailText : int16_t {
    MysteryGift = 0,
    FriendHeart = 1,
    WelcomeCoins = 10,
    LevelUpDia = 11,
    SeasonDia = 12,
    SeasonCoins = 13,
    MissionGift = 14,
    MatchBonus = 15,
};

/// The row of the keep table that names just the goods.
MailText plainText(Goods goods);

enum class RoomClass : uint8_t { Single, Beginner, High };

struct RoomRow {
    int32_t coins = 0;
    int32_t hearts = 0;
    int32_t scorePercent = 0;
    int32_t award = 0;
    int32_t experience = 0;
};

struct BadgeRow {
    /// Of no amount for a badge that is not for sale.
    Prize price;
    /// The level at which it is given; 0 when it never is.
    int givenAt = 0;
    int topLevel = 0;
    int32_t rerollCoins = 0;
    /// In percent, by the level before the upgrade.
    std::array<int, kBadgeSlots> upgradeChance{};
};

struct AbilityRow {
    Ability ability{};
    int strength = 0;
};

struct MissionRow {
    Measure measure{};
    int goal = 0;
};

struct GoalRow {
    int16_t id = 0;
    size_t counter = 0;
    int goal = 0;
    std::vector<Prize> prizes;
};

/// The numbers of the package's English tables. A row's position is its index, except among the `GoalRow`s.
struct Tables {
    /// False when a table is missing or lacks rows that the rules need.
    bool load();

    int levelOf(int32_t experience) const;
    const RoomRow& room(RoomClass roomClass) const { return rooms[static_cast<size_t>(roomClass)]; }
    /// Summed over the unlocked abilities of the badge that is worn.
    int strengthOf(const Account& account, Ability ability) const;

    /// The experience at which each level begins, from level 1.
    std::vector<int32_t> levelStarts;
    std::vector<RoomRow> rooms;
    std::vector<BadgeRow> badges;
    std::vector<AbilityRow> abilities;
    std::vector<int32_t> managerPrices;
    std::vector<int> skinLevels;
    std::vector<MissionRow> missions;
    std::vector<GoalRow> titles;
    std::vector<GoalRow> dailyAchievements;
    std::vector<GoalRow> overallAchievements;
};

/// The row at an index that came from outside, or null.
template <class Row>
const Row* rowAt(const std::vector<Row>& rows, int64_t index)
{
    return index >= 0 && index < std::ssize(rows) ? &rows[static_cast<size_t>(index)] : nullptr;
}

} // namespace standin
