#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace standin {

using AccountId = int64_t;
/// Since 1970.
using Seconds = int64_t;

constexpr Seconds kMinute = 60;
constexpr Seconds kHour = 60 * kMinute;
constexpr Seconds kDay = 24 * kHour;

/// No score, rank, skin, mission or gift.
constexpr int kNone = -1;
constexpr int kManagerKinds = 5;
constexpr int kBadgeSlots = 5;
constexpr int kEntryItems = 3;
constexpr int kDailyCounters = 18;
constexpr int kOverallCounters = 24;
constexpr int16_t kWorldLeague = 12;
constexpr int32_t kFirstLadderScore = 5000;
constexpr Seconds kHeartPeriod = 10 * kMinute;

/// What can be given, numbered as the mailbox's pictures are.
enum class Goods : int16_t {
    Dia,
    Coins,
    Hearts,
    SecondItem,
    ThirdItem,
    FirstItem,
    BeginnerTicket,
    HighTicket,
    GiftBox
};

/// An amount of one kind of goods.
struct Prize {
    Goods goods = Goods::Coins;
    int32_t amount = 0;
};

enum AccountFlag : int64_t {
    TutorialFinished = 1 << 0,
    LevelUpToAnnounce = 1 << 1,
    ReviewRewarded = 1 << 2,
    /// The two later raises of the heart cap follow it.
    FirstHeartRaise = 1 << 3,
};

struct Badge {
    int64_t id = 0;
    int16_t kind = 0;
    int16_t level = 0;
    /// Rows of the ability table; the first `level` of them are unlocked.
    std::array<int16_t, kBadgeSlots> abilities{};
};

struct Manager {
    int64_t id = 0;
    int16_t kind = 0;
};

struct Mail {
    int64_t id = 0;
    Prize prize;
    /// A row of the keep table, whose text may name the sender.
    int16_t text = 0;
    std::string sender;
    Seconds sent = 0;
};

struct Friendship {
    AccountId id = 0;
    Seconds lastHeart = 0;
};

struct FriendRequest {
    AccountId id = 0;
    Seconds sent = 0;
};

struct SeasonRecord {
    int16_t league = 0;
    int32_t score = kNone;
    int16_t games = 0;
    /// From 0; known once the season is over.
    int32_t rank = kNone;
};

template <size_t Count>
struct Achievements {
    std::array<int16_t, Count> counters{};
    std::vector<int16_t> claimed;
};

/// A player or a resident. Accounts are never removed, so an id that was once valid stays valid.
struct Account {
    AccountId id = 0;
    bool resident = false;
    std::string key;
    std::string playGamesId;
    /// Empty until the player has chosen one.
    std::string nickname;
    int64_t flags = 0;
    Seconds lastSeen = 0;

    int64_t coins = 0;
    int32_t dia = 0;
    int32_t experience = 0;
    int32_t hearts = 0;
    int16_t heartCap = 5;
    /// When the heart now growing began; 0 at or above the cap.
    Seconds heartBase = 0;
    std::array<int16_t, kEntryItems> items{};
    /// For the beginner room and the high room.
    std::array<int16_t, 2> tickets{};

    /// Badges, managers, mail and gifts are numbered from this one count.
    int64_t lastSerial = 0;
    std::vector<Badge> badges;
    std::vector<Manager> managers;
    std::vector<int16_t> titles;
    int64_t wornBadge = kNone;
    int64_t wornManager = kNone;
    int16_t title = 0;
    int16_t skin = kNone;

    int32_t wins = 0;
    int32_t losses = 0;
    int32_t draws = 0;
    int32_t streak = 0;
    int32_t bestStreak = 0;
    int32_t perfectGames = 0;
    int32_t bestPoints = 0;
    int32_t ladder = kFirstLadderScore;

    /// Where the player returns to from the world league.
    int16_t homeRegion = 0;
    SeasonRecord season;
    SeasonRecord lastSeason;
    /// Behind the world's season until the player has been shown the last one's result.
    int32_t seasonSeen = 0;

    /// The day that `daily` counts.
    int32_t day = kNone;
    Achievements<kDailyCounters> daily;
    Achievements<kOverallCounters> overall;

    std::vector<Mail> mailbox;
    /// The boxes of the last win, until one is opened.
    int16_t giftId = kNone;
    bool couponUsed = false;

    std::vector<Friendship> friends;
    /// Received, and not yet answered.
    std::vector<FriendRequest> friendRequests;

    int games() const { return wins + losses + draws; }
    int16_t managerKind() const;

    /// A gift box is no stock: it is opened first.
    void add(Prize prize);
    int64_t stock(Goods goods) const;
    /// Takes the price when the account holds it all.
    bool pay(Prize price);
    /// Adds the hearts that have grown by `now`, and starts or stops their clock.
    void growHearts(Seconds now);
};

/// The first element whose member has that value, or null.
auto* findBy(auto& list, auto member, const auto& value)
{
    const auto found =
        std::find_if(std::begin(list), std::end(list), [&](const auto& each) { return each.*member == value; });
    return found == std::end(list) ? nullptr : &*found;
}

template <class List>
auto* findById(List& list, int64_t id)
{
    return findBy(list, &List::value_type::id, id);
}

bool eraseById(auto& list, int64_t id)
{
    return std::erase_if(list, [id](const auto& each) { return each.id == id; }) > 0;
}

bool contains(const auto& list, const auto& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace standin
