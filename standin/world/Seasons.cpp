/*
 * Sorts accounts into rankings and carries the world from one season to the next. endSeason goes
 * over the accounts in separate passes: ranks within each league, rewards by those ranks, then
 * fresh records, and at last the results for the players who are signed in. The passes cannot be
 * merged, because rewards compare friends' scores from the ending season, which beginSeason
 * replaces. Ranks count from 0, while the places in the reward tables count from 1.
 */
#include "standin/world/Seasons.h"

#include "standin/world/Notices.h"
#include "standin/world/Residents.h"
#include "standin/world/Rewards.h"

namespace standin {
namespace {

constexpr int kPromotedRanks = 3;

struct Tier {
    /// The lowest place, or the fewest matches, that earns it.
    int limit;
    Prize prize;
};

// The texts of the season rewards pop-up promise these.
constexpr Tier kLeagueTiers[] = {
    {1, {Goods::Dia, 30}}, {2, {Goods::Dia, 20}}, {3, {Goods::Dia, 10}}, {10, {Goods::Coins, 1000}}};
constexpr Tier kWorldTiers[] = {
    {1, {Goods::Dia, 100}}, {2, {Goods::Dia, 60}}, {3, {Goods::Dia, 40}}, {10, {Goods::Coins, 3000}}};
constexpr Tier kFriendTiers[] = {{1, {Goods::Dia, 5}}, {3, {Goods::Coins, 500}}};
constexpr Tier kMatchTiers[] = {{100, {Goods::Coins, 10'000}},
                                {50, {Goods::Coins, 5000}},
                                {20, {Goods::Coins, 2000}},
                                {10, {Goods::Coins, 1000}},
                                {5, {Goods::Coins, 500}}};

// The sort is stable, so equal scores keep the order in which they came.
Ranking sortedBy(Ranking ranking, auto score)
{
    std::stable_sort(ranking.begin(), ranking.end(), [&](auto* a, auto* b) { return score(*a) > score(*b); });
    return ranking;
}

// Only the first tier that fits is posted, so each table lists its best prize first: 57 matches
// meet the limit of 50 and earn 5000 coins, without the smaller prizes below it.
void postFirstEarned(World& world, Account& account, std::span<const Tier> tiers, auto earns)
{
    const auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const Tier& each) { return earns(each.limit); });
    if (tier != tiers.end())
        post(world, account, tier->prize,
             tier->prize.goods == Goods::Dia ? MailText::SeasonDia : MailText::SeasonCoins);
}

void postRewards(World& world, Account& account)
{
    const SeasonRecord& season = account.season;
    // An account without a rank gets nothing, not even for its matches.
    if (season.rank == kNone)
        return;
    // Rank 0 is below the limit of 1 and takes the first prize, ranks 3 to 9 fall through to the
    // limit of 10, and rank 10 earns nothing.
    postFirstEarned(world, account, season.league == kWorldLeague ? kWorldTiers : kLeagueTiers,
                    [&](int place) { return season.rank < place; });
    postFirstEarned(world, account, kMatchTiers, [&](int matches) { return season.games >= matches; });

    const Ranking friends = friendRanking(world, account, &Account::season);
    // The list includes the account itself, so a friend reward needs at least one friend who has a
    // score too.
    if (friends.size() > 1 && friends[1]->season.score != kNone)
        postFirstEarned(world, account, kFriendTiers, [&](int place) { return rankIn(friends, account.id) < place; });
}

void beginSeason(World& world, Account& account)
{
    // Copied before the record is replaced: promotion is judged by this copy, and showSeasonResult
    // reads it later.
    account.lastSeason = account.season;
    // Ranks 0 to 2 of a league play in the world league next, those of the world league itself
    // included. Everyone else returns to their home region.
    const bool promoted = account.lastSeason.rank != kNone && account.lastSeason.rank < kPromotedRanks;
    account.season = {.league = promoted ? kWorldLeague : account.homeRegion};
    // A resident has a score from the first moment of the season. The ticker tells only of players
    // who were not in the world league already.
    if (account.resident)
        playOutOfSight(world, account);
    else if (promoted && account.lastSeason.league != kWorldLeague)
        world.tellEveryone(Ticker::worldLeague(account));
}

} // namespace

Ranking leagueRanking(const World& world, int league)
{
    const auto ranked = [=](const Account& each) { return each.season.league == league && each.season.score != kNone; };
    return sortedBy(world.select(ranked), [](const Account& each) { return each.season.score; });
}

Ranking ladderRanking(const World& world)
{
    return sortedBy(world.select([](const Account&) { return true; }), [](const Account& each) { return each.ladder; });
}

int rankIn(const Ranking& ranking, AccountId id)
{
    const auto found =
        std::find_if(ranking.begin(), ranking.end(), [=](const Account* each) { return each->id == id; });
    return found == ranking.end() ? kNone : static_cast<int>(found - ranking.begin());
}

// The account goes in first, and as the sort is stable, it stands ahead of friends with the same
// score.
Ranking friendRanking(const World& world, const Account& account, SeasonRecord Account::*season)
{
    Ranking circle{&account};
    for (const Friendship& friendship : account.friends)
        circle.push_back(&world.account(friendship.id));
    return sortedBy(circle, [=](const Account& each) { return (each.*season).score; });
}

void endSeason(World& world)
{
    for (int league = 0; league <= kWorldLeague; ++league) {
        int32_t rank = 0;
        for (const Account* ranked : leagueRanking(world, league))
            world.edit(ranked->id).season.rank = rank++;
    }
    for (const auto& [id, account] : world.store.accounts.all())
        postRewards(world, world.edit(id));
    for (const auto& [id, account] : world.store.accounts.all())
        beginSeason(world, world.edit(id));
    // Counted from the founding and not raised by one, so a world that missed several seasons
    // lands in the current one. It is set before the loop below, where showSeasonResult marks this
    // number as seen.
    world.editAlmanac().season = static_cast<int32_t>((world.seconds() - world.almanac().founded) / kSeasonLength);

    for (const auto& [id, session] : world.sessions) {
        // These are told nothing, and their seasonSeen stays as it was.
        if (session.place == Place::SigningIn)
            continue;
        world.tell(id, gameInfo(world, world.edit(id)));
        world.tell(id, showSeasonResult(world, world.edit(id)));
    }
}

Packet showSeasonResult(World& world, Account& account)
{
    constexpr int kSeasonEnded = 1;
    account.seasonSeen = world.almanac().season;
    const SeasonRecord& last = account.lastSeason;
    const Ranking friends = friendRanking(world, account, &Account::lastSeason);

    Packet packet(Tell::SeasonResult);
    // The rank goes out from 0, as it is stored, but the place among friends at the end of the
    // packet goes out from 1.
    packet.i8(kSeasonEnded).i32(last.rank).i32(last.score).i16(last.games).i16(account.season.league).i16(last.league);
    packet.i16(friends.size());
    for (const Account* each : friends)
        packet.i64(each->id).i32(each->lastSeason.score);
    packet.i32(rankIn(friends, account.id) + 1);
    return packet;
}

} // namespace standin
