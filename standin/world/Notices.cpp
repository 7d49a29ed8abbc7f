/*
 * Builds packets that several rules share and leaves the sending to the caller. The fields go out
 * in a fixed order and width, so one that is moved, dropped or resized shifts whatever follows it.
 * The ticker lines start from one common head, and some add figures of their own.
 */
#include "standin/world/Notices.h"

namespace standin {
namespace {

// The position of a name is the number that is sent, so a new kind goes at the end.
enum class TickerKind : uint8_t { LeagueLeader, PerfectGame, BadgeMastered, WinningStreak, WorldLeague };

Packet tickerAbout(const Account& account, TickerKind kind)
{
    Packet packet(Tell::Ticker);
    packet.i8(kind).text(account.nickname);
    return packet;
}

} // namespace

// The account is const here, so the hearts go out exactly as stored; tellHearts grows them before
// it calls this.
Packet gameInfo(const World& world, const Account& account)
{
    Packet packet(Tell::GameInfo);
    packet.i64(world.seconds()).i32(kUnread).i16(account.heartCap).i32(kHeartPeriod).i64(kUnread);
    packet.i64(world.seasonEnd()).i32(kHeartSendPause).i64(account.heartBase).i32(account.hearts);
    return packet;
}

Packet newBadge(Tell id, const Badge& badge)
{
    Packet packet(id);
    packet.i8(badge.kind).i8(true).i64(badge.id).i64(kUnread).i16(badge.kind).i16(badge.level).each16(badge.abilities);
    return packet;
}

// Appends one friend to a packet that the caller has begun, so it can be called once for each
// entry of a list.
void writeFriend(Packet& packet, const World& world, const Friendship& friendship)
{
    constexpr bool kRefusesHearts = false;
    const Account& other = world.account(friendship.id);
    packet.i64(other.id).i8(kRefusesHearts).i64(friendship.lastHeart).text(other.nickname);
    packet.i32(other.managerKind()).i16(other.title).i32(other.ladder);
}

Packet Ticker::leagueLeader(const Account& account)
{
    Packet packet = tickerAbout(account, TickerKind::LeagueLeader);
    packet.i16(account.season.league).i32(account.season.score);
    return packet;
}

Packet Ticker::perfectGame(const Account& account)
{
    return tickerAbout(account, TickerKind::PerfectGame);
}

Packet Ticker::badgeMastered(const Account& account)
{
    return tickerAbout(account, TickerKind::BadgeMastered);
}

Packet Ticker::winningStreak(const Account& account)
{
    Packet packet = tickerAbout(account, TickerKind::WinningStreak);
    packet.i32(account.streak);
    return packet;
}

Packet Ticker::worldLeague(const Account& account)
{
    return tickerAbout(account, TickerKind::WorldLeague);
}

} // namespace standin
