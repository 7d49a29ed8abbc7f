/*
 * Serves the league, region and ladder tables, the paid change of region, the season result and
 * player cards. The three table handlers each build a Ranking and pass it to writePage, so their
 * entries share one layout. Leagues are numbered from 0 to kWorldLeague, which can be viewed like
 * a region but not chosen as one.
 */
#include "standin/requests/Call.h"
#include "standin/world/Seasons.h"

namespace standin {
namespace {

constexpr Prize kRegionChangePrice{Goods::Dia, 10};

// Appends the entry count, then the entries. Each entry carries its position, counted up from the
// offset: a page at offset 20 numbers its entries 20, 21, 22 and so on.
void writePage(Packet& packet, const Ranking& ranking, int64_t offset)
{
    const auto page = pageOf(ranking, offset);
    packet.i16(page.size());
    for (const Account* each : page) {
        packet.i64(each->id).i32(offset++).text(each->nickname).i32(each->season.score).i16(each->title);
        packet.text({}).i32(each->ladder).i16(each->managerKind());
    }
}

void sendMyLeague(Call& call)
{
    // Every lobby asks for this as it opens: the only sign that a replay or a watched match has been left.
    if (call.arena.isFree(call.me.id) && (call.me.flags & TutorialFinished) != 0)
        call.session.goTo(Place::Lobby);

    const bool withMyRank = call.in.i8() == 1;
    const int32_t offset = call.in.i32();
    const Ranking ranking = leagueRanking(call.world, call.me.season.league);
    Packet packet(Tell::LeagueRanking);
    // The flag is echoed because the rank and the table's size follow only when it is set, and the
    // reader needs it to know which layout comes next.
    packet.i8(withMyRank);
    if (withMyRank)
        packet.i32(rankIn(ranking, call.me.id)).i32(ranking.size());
    writePage(packet.i32(offset), ranking, offset);
    call.reply(packet);
}

void sendRegion(Call& call)
{
    const int region = call.in.i16();
    const int32_t offset = call.in.i32();
    // The upper bound is inclusive, as the world league has a table too. The refusal carries the
    // player's own league.
    if (region < 0 || region > kWorldLeague)
        return call.reply(Packet(Tell::RegionRankingRefused).i16(call.me.season.league));
    Packet packet(Tell::RegionRanking);
    writePage(packet.i16(region).i32(offset), leagueRanking(call.world, region), offset);
    call.reply(packet);
}

void sendLadder(Call& call)
{
    const int page = call.in.i16();
    Packet packet(Tell::Ladder);
    // The ladder is asked for by page number, not by offset, so page 2 begins at entry 2 *
    // kPageSize.
    writePage(packet.i16(page), ladderRanking(call.world), page * kPageSize);
    call.reply(packet);
}

void changeRegion(Call& call)
{
    Account& me = call.me;
    const int16_t region = call.in.i16();
    // Only 0 to 11 can be chosen. Staying put is refused so that nobody pays for nothing, and a
    // player in the world league cannot move. All of this is settled before the payment.
    if (region < 0 || region >= kWorldLeague || me.season.league == region || me.season.league == kWorldLeague)
        return call.refuse(Tell::RegionChangeRefused);
    if (!me.pay(kRegionChangePrice))
        return call.refuse(Tell::RegionChangeRefused, Refusal::NoDia);
    // Both change together: the league now played in, and the region to return to from the world
    // league.
    me.homeRegion = me.season.league = region;
    call.reply(Packet(Tell::RegionChanged).i16(region).i32(me.dia));
}

/// Any answer wipes the client's season score, so one who has seen the result gets none. It does not wait for it.
void sendSeasonResult(Call& call)
{
    if (call.me.seasonSeen != call.world.almanac().season)
        call.reply(showSeasonResult(call.world, call.me));
}

void sendPlayerCard(Call& call)
{
    const Account* player = call.world.findNamed(call.in.i64());
    Packet packet(Tell::PlayerCard);
    // This byte tells the client whether a card follows; for an unknown player it is the whole
    // answer.
    packet.i8(player != nullptr);
    if (player) {
        packet.i8(findById(call.me.friends, player->id) != nullptr).i64(player->id).text(player->nickname);
        packet.i32(player->wins).i32(player->losses).i32(player->draws).i32(kUnread).i32(player->managerKind());
        packet.i32(kUnread).i32(player->bestPoints).i32(kUnread).text({}).i8(call.world.isOnline(*player));
        packet.i32(player->streak).i32(player->bestStreak).i32(player->ladder).i32(player->perfectGames);
    }
    call.reply(packet);
}

} // namespace

Routes rankingRoutes()
{
    return {
        {Ask::LeagueRanking, sendMyLeague}, {Ask::RegionRanking, sendRegion},      {Ask::Ladder, sendLadder},
        {Ask::ChangeRegion, changeRegion},  {Ask::SeasonResult, sendSeasonResult}, {Ask::PlayerCard, sendPlayerCard},
    };
}

} // namespace standin
