#pragma once

#include "standin/world/World.h"

namespace standin {

using Ranking = std::vector<const Account*>;

/// Those of that league who have a score this season, best first.
Ranking leagueRanking(const World& world, int league);
Ranking ladderRanking(const World& world);
/// From 0; `kNone` for someone who is not in it.
int rankIn(const Ranking& ranking, AccountId id);
/// The account's friends and itself, by their scores in that season.
Ranking friendRanking(const World& world, const Account& account, SeasonRecord Account::*season);

/// Ranks, rewards and promotes everyone, and begins the season in which the clock now stands.
void endSeason(World& world);
/// Last season's result, which the account counts as seen from then on.
Packet showSeasonResult(World& world, Account& account);

} // namespace standin
