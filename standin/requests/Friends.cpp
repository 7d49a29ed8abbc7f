/*
 * Handles friend requests, friendships, suggestions, searches and hearts. A friendship is stored
 * twice, once in each account, and link and removeFriend change both sides together. A request is
 * stored only in the account that was asked. Each side's friendship entry also keeps when that
 * side last sent a heart, which is what giveHeart checks before it posts another.
 */
#include "standin/requests/Call.h"
#include "standin/world/Notices.h"
#include "standin/world/Rewards.h"
#include "standin/world/Seasons.h"

namespace standin {
namespace {

/// Both keep their lists within one packet.
constexpr size_t kMostFriends = 50;
// The limit is on requests waiting in one account, not on those a player sends.
constexpr size_t kMostRequests = 30;
constexpr int kSuggestions = 10;
/// In minutes.
constexpr int kLongestResidentAbsence = 45;

// The count goes first, so the loop must write one entry for each friend. The account itself is
// passed over, because the count does not include it.
Packet friendScores(const World& world, const Account& account)
{
    Packet packet(Tell::FriendScores);
    packet.i16(account.friends.size());
    for (const Account* each : friendRanking(world, account, &Account::season))
        if (each != &account)
            packet.i64(each->id).i32(each->season.score);
    return packet;
}

bool haveRoom(const Account& one, const Account& other)
{
    return one.friends.size() < kMostFriends && other.friends.size() < kMostFriends;
}

// Puts the new friend at the back of both lists, where tellOfNewestFriend and answerRequest look
// for it. Requests are cleared in both directions, so none is left between two friends. The caller
// checks for room first.
void link(Account& one, Account& other)
{
    one.friends.push_back({other.id});
    other.friends.push_back({one.id});
    eraseById(one.friendRequests, other.id);
    eraseById(other.friendRequests, one.id);
}

/// The scores follow because only they make the client redraw its friends.
void tellOfNewestFriend(World& world, const Account& account)
{
    Packet packet(Tell::NewFriend);
    writeFriend(packet, world, account.friends.back());
    world.tell(account.id, packet);
    world.tell(account.id, friendScores(world, account));
}

// Empty when `me` may ask. The first obstacle found is the one reported, so a friend with a full
// list still gives AlreadyFriends. It also serves as the filter for suggestions.
std::optional<Refusal> obstacleToAsking(const Account& me, const Account* other)
{
    if (!other || other->id == me.id)
        return Refusal::NotFound;
    if (findById(me.friends, other->id))
        return Refusal::AlreadyFriends;
    if (findById(other->friendRequests, me.id))
        return Refusal::Repeated;
    if (!haveRoom(me, *other) || other->friendRequests.size() >= kMostRequests)
        return Refusal::TooManyFriends;
    return std::nullopt;
}

/// A resident agrees at once, and so does a player who has asked already.
void befriend(Call& call)
{
    const AccountId id = call.in.i64();
    // Accounts are opened for editing only after this check, which also rules out an unknown id
    // and the player's own.
    if (const auto obstacle = obstacleToAsking(call.me, call.world.findNamed(id)))
        return call.refuse(Tell::FriendAskRefused, *obstacle);
    call.reply(Packet(Tell::FriendAsked));
    Account& other = call.world.edit(id);
    // With neither a resident nor a request from the other side, the asking is only noted, with
    // its time, and waits for answerRequest.
    if (!other.resident && !findById(call.me.friendRequests, id))
        return other.friendRequests.push_back({call.me.id, call.world.seconds()});
    link(call.me, other);
    tellOfNewestFriend(call.world, call.me);
    tellOfNewestFriend(call.world, other);
}

void answerRequest(Call& call)
{
    const AccountId id = call.in.i64();
    const bool accepted = call.in.u8() != 0;
    // Only someone who has asked can be accepted; otherwise any id would do to make a friend.
    if (!findById(call.me.friendRequests, id))
        return call.refuse(Tell::FriendAnswerRefused, Refusal::NotFound);
    Account& asker = call.world.edit(id);
    // Refused before the request is erased, so it can still be accepted once there is room.
    // Declining needs no room.
    if (accepted && !haveRoom(call.me, asker))
        return call.refuse(Tell::FriendAnswerRefused, Refusal::TooManyFriends);

    // Needed for a declined request, which never reaches link.
    eraseById(call.me.friendRequests, id);
    Packet packet(Tell::FriendAnswered);
    packet.i8(accepted);
    if (accepted) {
        link(call.me, asker);
        // The reply itself carries the new friend, so only the asker is sent the separate news.
        writeFriend(packet, call.world, call.me.friends.back());
        tellOfNewestFriend(call.world, asker);
    }
    call.reply(packet);
}

void removeFriend(Call& call)
{
    const AccountId id = call.in.i64();
    // Someone who is not a friend is passed over without a reply.
    if (!eraseById(call.me.friends, id))
        return;
    eraseById(call.world.edit(id).friends, call.me.id);
    call.reply(Packet(Tell::FriendRemoved).i64(id));
    call.world.tell(id, Packet(Tell::FriendRemoved).i64(call.me.id));
}

/// Players, the newest first, then residents at random.
std::vector<const Account*> suggestionsFor(World& world, const Account& me)
{
    // Leaves out those who have asked this player already, since they appear among the requests in
    // the same packet.
    auto strangers = world.select(
        [&](const Account& each) { return !obstacleToAsking(me, &each) && !findById(me.friendRequests, each.id); });
    std::vector<const Account*> chosen;
    while (!strangers.empty() && chosen.size() < kSuggestions) {
        // The end of the list decides: while a player stands there, that one is taken; once it is
        // a resident, the choice is drawn from all who are left.
        chosen.push_back(strangers.back()->resident ? world.dice.pick(strangers) : strangers.back());
        // Whoever was chosen leaves the list, so nobody is suggested twice and the loop comes to
        // an end.
        std::erase(strangers, chosen.back());
    }
    return chosen;
}

void listRequestsAndSuggestions(Call& call)
{
    World& world = call.world;
    Packet packet(Tell::FriendSuggestions);
    packet.i16(call.me.friendRequests.size());
    for (const FriendRequest& request : call.me.friendRequests)
        packet.i64(request.id).text(world.account(request.id).nickname).i64(request.sent);

    const auto suggestions = suggestionsFor(world, call.me);
    packet.i16(suggestions.size());
    for (const Account* each : suggestions) {
        // A resident has its last visit made up, less than 45 minutes ago and drawn anew for each
        // list.
        const Seconds absence = world.dice.below(kLongestResidentAbsence) * kMinute;
        packet.i64(each->id).i64(each->resident ? world.seconds() - absence : each->lastSeen).text(each->nickname);
    }
    call.reply(packet);
}

void searchPlayer(Call& call)
{
    const std::string nickname = call.in.text();
    // A miss sends the searched text back in place of an id and nickname.
    if (const Account* found = call.world.findByNickname(nickname))
        call.reply(Packet(Tell::PlayerFound).i8(true).i64(found->id).text(found->nickname));
    else
        call.reply(Packet(Tell::PlayerFound).i8(false).text(nickname));
}

void sendFriendScores(Call& call)
{
    call.reply(friendScores(call.world, call.me));
}

/// A heart costs the sender nothing. False when the two are not friends, or the last one went less than `pause` ago.
bool giveHeart(World& world, Account& sender, AccountId receiver, Seconds pause)
{
    Friendship* friendship = findById(sender.friends, receiver);
    // A heart sent exactly `pause` ago no longer stands in the way. The time is the sender's own,
    // so hearts in the other direction do not matter.
    if (!friendship || world.seconds() - friendship->lastHeart < pause)
        return false;
    friendship->lastHeart = world.seconds();
    post(world, world.edit(receiver), {Goods::Hearts, 1}, MailText::FriendHeart, sender.nickname);
    return true;
}

/// A resident returns the favour.
void sendHeart(Call& call)
{
    World& world = call.world;
    const AccountId id = call.in.i64();
    if (!giveHeart(world, call.me, id, kHeartSendPause))
        return call.refuse(Tell::HeartRefused);
    count(call.me, Counter::HeartsSent);
    call.reply(Packet(Tell::HeartSent).i64(id).i64(world.seconds()));
    // The resident has its own pause to keep. If its last heart is too recent nothing comes back,
    // and the player's heart still counts as sent.
    if (world.account(id).resident)
        giveHeart(world, world.edit(id), call.me.id, kHeartSendPause);
}

} // namespace

// May be called any number of times a day, since the pause of a day holds back a second heart. A
// heart returned by sendHeart sets the same time and so delays this one too. The loop is not
// disturbed, because giveHeart changes the resident's friends and not the player's.
void collectResidentHearts(World& world, Account& player)
{
    for (const Friendship& friendship : player.friends)
        if (world.account(friendship.id).resident)
            giveHeart(world, world.edit(friendship.id), player.id, kDay);
}

Routes friendRoutes()
{
    return {
        {Ask::Befriend, befriend},         {Ask::AnswerFriend, answerRequest},
        {Ask::RemoveFriend, removeFriend}, {Ask::FriendSuggestions, listRequestsAndSuggestions},
        {Ask::SearchPlayer, searchPlayer}, {Ask::FriendScores, sendFriendScores},
        {Ask::SendHeart, sendHeart},
    };
}

} // namespace standin
