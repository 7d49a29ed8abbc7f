#pragma once

#include "standin/world/World.h"

/// Packets and records that several rules send.
namespace standin {

constexpr Seconds kHeartSendPause = 10 * kMinute;

/// The clock, the hearts and the season's end.
Packet gameInfo(const World& world, const Account& account);

/// The kind, then the single-badge block.
Packet newBadge(Tell id, const Badge& badge);
void writeFriend(Packet& packet, const World& world, const Friendship& friendship);

/// Lines for the lobby's ticker.
namespace Ticker {

Packet leagueLeader(const Account& account);
Packet perfectGame(const Account& account);
Packet badgeMastered(const Account& account);
Packet winningStreak(const Account& account);
Packet worldLeague(const Account& account);

} // namespace Ticker

} // namespace standin
