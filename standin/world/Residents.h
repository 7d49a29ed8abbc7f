#pragma once

#include "standin/world/World.h"

/// The computer-played accounts that make the world look lived in.
namespace standin {

/// New players start here, among enough residents to page its league.
constexpr int16_t kFirstRegion = 0;

/// Fills an empty store with the residents and their replays.
void foundWorld(World& world);
/// Gives a resident a score for the season, as if from matches that nobody saw.
void playOutOfSight(World& world, Account& resident);
const Account& anyResident(World& world);

} // namespace standin
