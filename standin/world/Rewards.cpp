/*
 * Hands out what play earns: gifts, mail, badges, managers, experience and titles. Mail, badges
 * and managers take their ids from one counter, lastSerial, so a new one does not repeat the id of
 * another kind in the same account. count and gainExperience change the figures, and honour turns
 * them into badges and titles, so honour has to run after them.
 */
#include "standin/world/Rewards.h"

#include "standin/world/Notices.h"

#include <limits>

namespace standin {
namespace {

constexpr int32_t kDiaPerLevel = 2;
constexpr int kRarePercent = 30;
/// Of the rare ones.
constexpr int kUniquePercent = 20;

constexpr Prize kPlainGifts[] = {{Goods::Coins, 100},   {Goods::Coins, 200},    {Goods::Hearts, 1},
                                 {Goods::FirstItem, 1}, {Goods::SecondItem, 1}, {Goods::ThirdItem, 1}};
constexpr Prize kRareGifts[] = {{Goods::Coins, 600}, {Goods::Dia, 2}, {Goods::Hearts, 3}, {Goods::BeginnerTicket, 2}};
constexpr Prize kUniqueGifts[] = {{Goods::Coins, 2000}, {Goods::Dia, 10}, {Goods::HighTicket, 2}};

// A plain cast would wrap a large count round to a negative one; here 40,000 becomes 32,767.
int16_t saturated(int64_t count)
{
    return static_cast<int16_t>(std::min<int64_t>(count, std::numeric_limits<int16_t>::max()));
}

/// These counters mirror the account, where the others count events.
void refreshStandings(const Tables& tables, Account& account)
{
    // A counter only rises here: after a friend is lost, the highest number of friends still
    // counts.
    const auto raise = [&](Counter counter, int64_t value) {
        int16_t& kept = account.overall.counters[static_cast<size_t>(counter)];
        kept = std::max(kept, saturated(value));
    };
    raise(Counter::Tutorial, (account.flags & TutorialFinished) != 0);
    raise(Counter::Level, tables.levelOf(account.experience));
    raise(Counter::BestStreak, account.bestStreak);
    raise(Counter::Friends, std::ssize(account.friends));
    raise(Counter::Badges, std::ssize(account.badges));
    raise(Counter::Managers, std::ssize(account.managers));
}

void grantLevelBadges(World& world, Account& account)
{
    const int level = world.tables.levelOf(account.experience);
    for (int kind = 0; kind < std::ssize(world.tables.badges); ++kind) {
        const int givenAt = world.tables.badges[kind].givenAt;
        // A givenAt of 0 marks a badge that no level gives. A badge of the same kind blocks a
        // second one, however it was obtained. Levels passed in one jump are made up for, since
        // any level from givenAt upwards will do.
        if (givenAt > 0 && level >= givenAt && !findBy(account.badges, &Badge::kind, kind))
            world.tell(account.id, newBadge(Tell::BadgeGiven, giveBadge(world, account, kind)));
    }
}

} // namespace

// Two throws decide: about 70 boxes in 100 are plain, and a fifth of the other 30 are unique,
// which makes 24 rare and 6 unique. The prizes within a list are about equally likely.
Gift openGiftBox(Dice& dice)
{
    if (!dice.chance(kRarePercent))
        return {Gift::Rarity::Plain, dice.pick(kPlainGifts)};
    if (!dice.chance(kUniquePercent))
        return {Gift::Rarity::Rare, dice.pick(kRareGifts)};
    return {Gift::Rarity::Unique, dice.pick(kUniqueGifts)};
}

void post(World& world, Account& account, Prize prize, MailText text, const std::string& sender)
{
    // Callers may post to everyone without a check, as postRewards does; a resident's mail is
    // dropped here.
    if (account.resident)
        return;
    // New mail joins at the back, so the front is the oldest.
    if (account.mailbox.size() >= kMailboxSize)
        account.mailbox.erase(account.mailbox.begin());
    account.mailbox.push_back({++account.lastSerial, prize, static_cast<int16_t>(text), sender, world.seconds()});
    world.mailArrived(account.id);
}

void postUnopenedGift(World& world, Account& account)
{
    // The id is cleared in the same step that tests it, so a second call posts nothing.
    if (std::exchange(account.giftId, kNone) != kNone)
        post(world, account, {Goods::GiftBox, 1}, MailText::MysteryGift);
}

void credit(World& world, Account& account, Prize prize)
{
    account.add(prize);
    if (prize.goods == Goods::Hearts)
        tellHearts(world, account);
}

void tellHearts(World& world, Account& account)
{
    account.growHearts(world.seconds());
    world.tell(account.id, gameInfo(world, account));
}

void rollAbilities(World& world, Badge& badge)
{
    // Each slot is drawn on its own, so a badge can hold the same ability twice.
    for (int16_t& ability : badge.abilities)
        ability = static_cast<int16_t>(world.dice.below(world.tables.abilities.size()));
}

// The reference points into the account's list and holds only until another badge is added.
Badge& giveBadge(World& world, Account& account, int kind)
{
    account.badges.push_back({++account.lastSerial, static_cast<int16_t>(kind)});
    rollAbilities(world, account.badges.back());
    return account.badges.back();
}

Manager& giveManager(Account& account, int kind)
{
    account.managers.push_back({++account.lastSerial, static_cast<int16_t>(kind)});
    return account.managers.back();
}

// Compares the level before and after, so several levels at once make one mail: three levels bring
// 6 dia. The badges of a new level wait for honour.
void gainExperience(World& world, Account& account, int32_t experience)
{
    const int before = world.tables.levelOf(account.experience);
    account.experience += experience;
    if (const int levels = world.tables.levelOf(account.experience) - before; levels > 0) {
        account.flags |= LevelUpToAnnounce;
        post(world, account, {Goods::Dia, levels * kDiaPerLevel}, MailText::LevelUpDia);
    }
}

void count(Account& account, Counter counter, int amount)
{
    const auto index = static_cast<size_t>(counter);
    account.daily.counters[index] = saturated(account.daily.counters[index] + amount);
    account.overall.counters[index] = saturated(account.overall.counters[index] + amount);
}

// Badges are granted first, so that the badge counter, and a title that depends on it, takes them
// in. Titles already held are skipped, so a repeated call does not announce them again.
void honour(World& world, Account& account)
{
    grantLevelBadges(world, account);
    refreshStandings(world.tables, account);
    for (const GoalRow& title : world.tables.titles) {
        if (account.overall.counters[title.counter] < title.goal || contains(account.titles, title.id))
            continue;
        account.titles.push_back(title.id);
        world.tell(account.id, Packet(Tell::TitleEarned).i16(title.id));
    }
}

} // namespace standin
