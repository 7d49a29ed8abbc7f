/*
 * Brings players and residents together in matches, from the search to the settled result. A
 * search meets another one of its class at once or waits in `m_searches` until `tick` gives it a
 * resident; both ways lead to `start`, which takes the entry and builds the match. `tick` first
 * drives the running matches and drops the finished ones, then serves searches and refills the
 * exhibitions. A reference to a match holds until the `tick` that erases it.
 */
#include "standin/play/Arena.h"

#include "standin/play/Results.h"
#include "standin/world/Residents.h"

namespace standin {
namespace {

constexpr Millis kSearchTime = 5 * kSecond;
constexpr Millis kSinglePlayPause = 1 * kSecond;
constexpr int32_t kItemCoins = 500;
constexpr Goods kItems[kEntryItems] = {Goods::FirstItem, Goods::SecondItem, Goods::ThirdItem};
/// By `RoomClass`.
constexpr Skill kResidentSkills[] = {Skill::Novice, Skill::Casual, Skill::Seasoned};
constexpr int kEvenOdds = 50;
constexpr size_t kExhibitions = 4;
/// Moves between the exhibitions that start together, so that they do not all end together.
constexpr int kExhibitionStagger = 9;

/// Pays all that it can, a ticket or an item in stock before coins; false when something stayed unpaid.
bool payEntry(const Tables& tables, Account& account, RoomClass roomClass, uint8_t items)
{
    const Goods ticket = roomClass == RoomClass::High ? Goods::HighTicket : Goods::BeginnerTicket;
    bool paid = roomClass == RoomClass::Single || account.pay({ticket, 1}) ||
                account.pay({Goods::Coins, tables.room(roomClass).coins});
    // With `items` = 5 the bits 0 and 2 are set, so the first and the third item are charged. `&=`
    // still runs the payment on its right after a failure, so one unpaid item does not spare the
    // later ones.
    for (int item = 0; item < kEntryItems; ++item)
        if ((items >> item & 1) != 0)
            paid &= account.pay({kItems[item], 1}) || account.pay({Goods::Coins, kItemCoins});
    return paid;
}

} // namespace

// `account` is a copy, so `payEntry` can spend from it as a trial while the caller's balance stays
// as it was. Hearts come first, so a player short of both hears of the hearts.
std::optional<Refusal> obstacleToEntry(const Tables& tables, Account account, RoomClass roomClass, uint8_t items)
{
    if (account.resident)
        return std::nullopt;
    if (account.hearts < tables.room(roomClass).hearts)
        return Refusal::NoHearts;
    if (!payEntry(tables, account, roomClass, items))
        return Refusal::NoCoins;
    return std::nullopt;
}

void Arena::tick()
{
    for (auto next = m_matches.begin(); next != m_matches.end();) {
        Match& match = next->second;
        // A player's own move may have ended the match since the last tick; this call then does
        // nothing, and the check below still finishes it.
        match.tick();
        if (match.isOver())
            finish(match);
        next = match.isOver() ? m_matches.erase(next) : std::next(next);
    }
    serveSearches();
    keepExhibitionsRunning();
}

void Arena::search(AccountId player, RoomClass roomClass, uint8_t items)
{
    const Seat seat{.id = player, .items = items};
    const Search* waiting =
        roomClass == RoomClass::Single ? nullptr : findBy(m_searches, &Search::roomClass, roomClass);
    // Comes before `start`, which moves the player on into the match; the other way round would
    // take them out again.
    m_world.sessionOf(player)->goTo(Place::Searching);
    if (waiting)
        start(roomClass, waiting->seat, seat);
    else
        m_searches.push_back(
            {seat, roomClass, m_world.now + (roomClass == RoomClass::Single ? kSinglePlayPause : kSearchTime)});
}

Match& Arena::start(RoomClass roomClass, Seat first, Seat second)
{
    // Entry is paid before the match exists, because its constructor sends the players their
    // coins, tickets and hearts.
    prepare(first, roomClass, second.id);
    prepare(second, roomClass, first.id);
    // The first seat plays Dark and opens. Single play skips the draw, so the player who searched
    // keeps that side.
    if (roomClass != RoomClass::Single && m_world.dice.chance(kEvenOdds))
        std::swap(first, second);
    const RoomId id = ++m_lastId;
    return m_matches.try_emplace(id, m_world, id, roomClass, std::array{first, second}).first->second;
}

bool Arena::isFree(AccountId player)
{
    return (m_world.isAt(player, Place::Lobby) || m_world.isAt(player, Place::Elsewhere)) && !matchOf(player);
}

Match* Arena::matchOf(AccountId player)
{
    for (auto& [id, match] : m_matches)
        if (match.colourOf(player))
            return &match;
    return nullptr;
}

Match* Arena::find(RoomId id)
{
    const auto found = m_matches.find(id);
    return found == m_matches.end() ? nullptr : &found->second;
}

void Arena::prepare(Seat& seat, RoomClass roomClass, AccountId opponent)
{
    if (m_world.account(seat.id).resident) {
        const bool yields = m_yielding && !m_world.account(opponent).resident;
        seat.skill = yields ? Skill::Yielding : kResidentSkills[static_cast<size_t>(roomClass)];
        return;
    }
    const Tables& tables = m_world.tables;
    Account& player = m_world.edit(seat.id);
    payEntry(tables, player, roomClass, seat.items);
    if (!m_world.dice.chance(tables.strengthOf(player, Ability::KeepHeartChance)))
        player.pay({Goods::Hearts, tables.room(roomClass).hearts});
    player.growHearts(m_world.seconds());
}

/// A search lasts as long as its player is searching: a match, a lost connection or a new sign-in ends it.
void Arena::serveSearches()
{
    std::erase_if(m_searches, [this](const Search& each) { return !m_world.isAt(each.seat.id, Place::Searching); });
    const auto overdue = std::find_if(m_searches.begin(), m_searches.end(),
                                      [this](const Search& each) { return m_world.now >= each.givesUp; });
    if (overdue == m_searches.end())
        return;
    // One overdue search is served per tick. `start` leaves `m_searches` alone, so `overdue` is
    // still valid for the erase.
    start(overdue->roomClass, overdue->seat, {.id = anyResident(m_world).id});
    m_searches.erase(overdue);
}

void Arena::keepExhibitionsRunning()
{
    // When all four are missing they start 0, 9, 18 and 27 moves ahead; a lone replacement starts
    // at 0. The redraw below needs at least two residents to end.
    for (int headStart = 0; m_exhibitions.size() < kExhibitions; headStart += kExhibitionStagger) {
        const AccountId first = anyResident(m_world).id;
        AccountId second = first;
        while (second == first)
            second = anyResident(m_world).id;
        Match& match = start(m_lastId % 2 == 0 ? RoomClass::Beginner : RoomClass::High, {.id = first}, {.id = second});
        match.skipAhead(headStart);
        m_exhibitions.insert(match.id());
    }
}

void Arena::finish(const Match& match)
{
    settle(m_world, match);
    m_exhibitions.erase(match.id());
    const Account* players[] = {&m_world.account(match.seat(Dark).id), &m_world.account(match.seat(Light).id)};
    for (Colour colour : {Dark, Light}) {
        const Replay replay{.owner = players[colour]->id,
                            .players = {players[Dark]->nickname, players[Light]->nickname},
                            .ownerColour = colour,
                            .moves = match.moves()};
        // The new entry starts with `saved` false and replaces the player's previous match.
        m_lastMatches[replay.owner] = {match.id(), replay};
    }
}

} // namespace standin
