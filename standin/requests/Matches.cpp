/*
 * Answers what players ask around a match: entering a room, moving, emoticons, gifts, duels and
 * watching. The handlers check the request and the session's place, then hand over to the arena,
 * the match or the duels. The session tells what the player is following now, while the arena
 * knows whether the player is in a match at all, so some checks ask one and some the other.
 */
#include "standin/requests/Call.h"
#include "standin/world/Rewards.h"

namespace standin {
namespace {

constexpr Prize kWatchingPrice{Goods::Coins, 200};
constexpr int kEmoticons = 5;
constexpr int kGiftBoxes = 3;

/// The match that the player is playing and following.
Match* playedMatch(Call& call)
{
    // Null for a watcher as well, who has a room but does not play in it.
    return call.session.place == Place::Playing ? call.arena.find(call.session.room) : nullptr;
}

void enterRoom(Call& call)
{
    const auto roomClass = static_cast<RoomClass>(call.in.u8());
    const uint8_t items = call.in.u8();
    // The byte was cast unchecked, so values beyond the last class are turned away before anything
    // uses them.
    if (roomClass > RoomClass::High)
        return call.refuse(Tell::RoomRefused);
    if (!call.arena.isFree(call.me.id))
        return call.refuse(Tell::RoomRefused, Refusal::InMatch);
    if (const auto obstacle = obstacleToEntry(call.world.tables, call.me, roomClass, items))
        return call.refuse(Tell::RoomRefused, *obstacle);
    // Sent before the search begins, so that the client hears of the room before any news of a
    // match.
    call.reply(Packet(Tell::RoomEntered));
    call.arena.search(call.me.id, roomClass, items);
}

void leaveRoom(Call& call)
{
    if (!call.arena.isFree(call.me.id))
        return call.refuse(Tell::LeaveRefused, Refusal::InMatch);
    postUnopenedGift(call.world, call.me);
    call.session.goTo(Place::Lobby);
    call.reply(Packet(Tell::RoomLeft));
}

void reEnter(Call& call)
{
    // Asks by player and not by session, since someone coming back need not have a session that is
    // at the match.
    if (Match* match = call.arena.matchOf(call.me.id))
        match->welcomeBack(call.me.id);
    else
        call.refuse(Tell::ReEntryRefused, Refusal::Gone);
}

void move(Call& call)
{
    const int8_t row = call.in.i8();
    const int8_t column = call.in.i8();
    Match* match = playedMatch(call);
    // A move is answered here only when it is refused.
    if (!match || !match->tryMove(call.me.id, row, column))
        call.refuse(Tell::MoveRefused);
}

/// The sender waits for its own emoticon to come back, even when the match has just ended.
void showEmoticon(Call& call)
{
    Packet packet(Tell::Emoticon);
    // Forced into the range 0 to 4: 9 becomes 4 and -3 becomes 0.
    packet.i64(call.me.id).i8(std::clamp<int>(call.in.i8(), 0, kEmoticons - 1));
    if (const Match* match = playedMatch(call))
        match->broadcast(packet);
    else
        call.reply(packet);
}

void openGift(Call& call)
{
    const int box = call.in.u8();
    // The number must be that of the gift now waiting, so a late request for an earlier one fails.
    // It is read from the request only when the first two checks pass.
    if (box >= kGiftBoxes || call.me.giftId == kNone || call.in.i16() != call.me.giftId)
        return call.refuse(Tell::GiftRefused);
    // Cleared before the box is opened, so one gift number gives one prize. Which box was picked
    // only has to be in range; it does not affect the prize.
    call.me.giftId = kNone;
    // The answer carries no balance: the client finds the gift in its mailbox.
    const auto [rarity, prize] = openGiftBox(call.world.dice);
    post(call.world, call.me, prize, plainText(prize.goods));
    call.reply(Packet(Tell::Gift).i8(rarity).i16(prize.goods).i32(prize.amount).i16(plainText(prize.goods)));
}

void challenge(Call& call)
{
    const AccountId target = call.in.i64();
    // A value here is the reason for a refusal; an empty result means that the challenge went out.
    if (const auto refusal = call.duels.challenge(call.me, target, static_cast<RoomClass>(call.in.u8())))
        call.reply(Packet(Tell::DuelRefused).i8(*refusal));
    else
        call.reply(Packet(Tell::DuelSent));
}

void answerChallenge(Call& call)
{
    const AccountId asker = call.in.i64();
    const bool accepted = call.in.i8() != 0;
    const bool open = call.duels.isOpen(asker, call.me.id);
    // Only accepting needs an open challenge. Declining one that has gone is still confirmed, and
    // then nothing more happens.
    if (accepted && !open)
        return call.reply(Packet(Tell::DuelReplyRefused).i8(DuelRefusal::Busy));
    // Goes out before the duel is answered, so the client has its confirmation ahead of whatever
    // follows.
    call.reply(Packet(Tell::DuelReplied).i8(accepted));
    if (open)
        call.duels.answer(asker, accepted);
}

void withdrawChallenge(Call& call)
{
    call.duels.withdraw(call.me.id);
}

// Keeps single play out of the list and closes it to anyone who names its number directly.
bool isPublic(const Match& match)
{
    return match.roomClass() != RoomClass::Single;
}

/// The newest come first: they have the longest to go.
void listMatches(Call& call)
{
    std::vector<const Match*> matches;
    for (const auto& [id, match] : call.arena.matches())
        if (isPublic(match))
            matches.insert(matches.begin(), &match);
    const int32_t page = call.in.i32();
    // Widened before the multiplication, so a huge page number cannot overflow. A negative or too
    // high page shows an empty list.
    const auto shown = pageOf(matches, int64_t{page} * kPageSize);

    Packet packet(Tell::WatchList);
    packet.i32(page).i16(shown.size());
    for (const Match* match : shown) {
        // Moves played so far: the opening position has 60 empty cells and gives 0, and 50 empty
        // cells give 10.
        const int placed = kCells - kOpeningStones - std::popcount(match->position().empty());
        packet.i32(match->id()).i8(match->roomClass()).i8(placed).i8(kUnread);
        for (Colour colour : {Dark, Light})
            packet.text(call.world.account(match->seat(colour).id).nickname);
    }
    call.reply(packet);
}

void watch(Call& call)
{
    Match* match = call.arena.find(call.in.i32());
    if (!match)
        return call.refuse(Tell::WatchRefused, Refusal::NotFound);
    // Paying stands last, so the price is taken only when nothing else forbids watching.
    if (!isPublic(*match) || !call.arena.isFree(call.me.id) || !call.me.pay(kWatchingPrice))
        return call.refuse(Tell::WatchRefused, Refusal::Unavailable);
    count(call.me, Counter::MatchesWatched);
    // Announced before the newcomer is admitted, so the news goes to those already there.
    match->broadcast(Packet(Tell::WatcherCameOrWent).i8(true).text(call.me.nickname));
    match->admitWatcher(call.me);
}

void stopWatching(Call& call)
{
    if (call.session.place == Place::Watching) {
        // Looked up before goTo, while the session still names the room. The news goes out once
        // the player has left.
        const Match* match = call.arena.find(call.session.room);
        call.session.goTo(Place::Lobby);
        match->broadcast(Packet(Tell::WatcherCameOrWent).i8(false).text(call.me.nickname));
    }
    // Confirmed even when the player was no longer watching, as after a match that has just ended.
    call.reply(Packet(Tell::WatchingStopped));
}

} // namespace

Routes matchRoutes()
{
    return {
        {Ask::EnterRoom, enterRoom},
        {Ask::LeaveRoom, leaveRoom},
        {Ask::ReEnter, reEnter},
        {Ask::Move, move},
        {Ask::Emoticon, showEmoticon},
        {Ask::OpenGift, openGift},
        {Ask::Duel, challenge},
        {Ask::DuelReply, answerChallenge},
        {Ask::DuelWithdraw, withdrawChallenge},
        {Ask::WatchList, listMatches},
        {Ask::Watch, watch},
        {Ask::StopWatching, stopWatching},
    };
}

} // namespace standin
