/*
 * Brings a client into the game. sendUserInfo settles waiting gifts and hearts, sends the news and
 * the whole account, and then places the player in the lobby or elsewhere. An account without a
 * nickname is given no place; setFirstNickname provides its name, manager, badge and welcome mail.
 * syncPlayGames ties the account to a Play Games id. The name rules at the end also serve the
 * nickname change and the replay titles.
 */
#include "engine/core/Utf8.h"
#include "standin/requests/Call.h"
#include "standin/world/Notices.h"
#include "standin/world/Residents.h"
#include "standin/world/Rewards.h"
#include "standin/world/Seasons.h"

namespace standin {
namespace {

constexpr int kShortestNickname = 2;
constexpr int kLongestNickname = 14;
constexpr Prize kWelcomeCoins{Goods::Coins, 1000};
constexpr Prize kWelcomeGifts[] = {{Goods::BeginnerTicket, 3}, {Goods::FirstItem, 2}, {Goods::GiftBox, 1}};

// Turns a season number into a time: season 0 gives the founding itself, season 3 the founding
// plus three season lengths.
Seconds stampOf(const World& world, int32_t season)
{
    return world.almanac().founded + season * kSeasonLength;
}

// The client reads these fields by position, so their order and widths must stay as they are.
void writeProfile(Packet& packet, const World& world, const Account& me)
{
    packet.i64(me.id).text(me.nickname).text({}).i32(me.dia).i64(me.coins).i64(me.wornBadge).i64(me.wornManager);
    packet.i32(me.wins).i32(me.losses).i32(me.draws).i64(me.flags).i32(me.experience).i32(kUnread);
    packet.i32(me.season.score).i16(me.season.league).i16(me.title).each16(me.items).each16(me.tickets).i8(kUnread);
    // The season last seen, then the current one. The two stamps differ as long as the player has
    // a season result to see.
    packet.i64(stampOf(world, me.seasonSeen)).i64(stampOf(world, world.almanac().season));
    packet.i16(kUnread).i16(me.season.games);
}

// Each list is preceded by its count, which tells the reader where the next one begins.
void writeCollections(Packet& packet, const World& world, const Account& me)
{
    packet.i16(me.managers.size());
    for (const Manager& manager : me.managers)
        packet.i64(manager.id).i64(kUnread).i16(manager.kind);
    packet.i16(me.badges.size());
    for (const Badge& badge : me.badges)
        packet.i64(badge.id).i64(kUnread).i16(badge.level).i16(badge.kind).each16(badge.abilities);
    packet.i16(me.friends.size());
    for (const Friendship& friendship : me.friends)
        writeFriend(packet, world, friendship);
}

/// What a client that has just started needs. After a reconnect the achievements would open their pop-up.
void sendFirstNews(Call& call)
{
    sendDailyAchievements(call);
    sendOverallAchievements(call);
    // The ranking must have an entry before front() may be called.
    if (const Ranking league = leagueRanking(call.world, call.me.season.league); !league.empty())
        call.reply(Ticker::leagueLeader(*league.front()));
    if (const Ranking best = leagueRanking(call.world, kWorldLeague); !best.empty())
        call.reply(Ticker::worldLeague(*call.world.dice.pick(best)));
}

void sendUserInfo(Call& call)
{
    Account& me = call.me;
    // Both calls come before the profile is written, so what they change in the account is already
    // in it.
    postUnopenedGift(call.world, me);
    collectResidentHearts(call.world, me);
    call.reply(gameInfo(call.world, me));
    // Reading the flag also clears it, so the first news goes out once for each start; later
    // requests only report the mail.
    if (std::exchange(call.session.justStarted, false))
        sendFirstNews(call);
    else
        call.world.mailArrived(me.id);

    const bool reEnters = call.arena.matchOf(me.id) != nullptr;
    Packet packet(Tell::UserInfo);
    writeProfile(packet, call.world, me);
    writeCollections(packet, call.world, me);
    call.reply(packet.i8(reEnters).i32(kUnread).i32(me.ladder).i16(me.skin));
    // Only a named player who has finished the tutorial and has no match to return to goes to the
    // lobby.
    if (!me.nickname.empty())
        call.session.goTo(!reEnters && (me.flags & TutorialFinished) != 0 ? Place::Lobby : Place::Elsewhere);
}

void checkNickname(Call& call)
{
    const std::string nickname = call.in.text();
    // The byte is inverted: 1 means the nickname cannot be used, 0 that it is free.
    call.reply(Packet(Tell::NicknameChecked).i8(!isNicknameAvailable(call.world, nickname)).text(nickname));
}

void welcome(World& world, Account& newcomer)
{
    post(world, newcomer, kWelcomeCoins, MailText::WelcomeCoins);
    for (Prize gift : kWelcomeGifts)
        post(world, newcomer, gift, plainText(gift.goods));
    // The same resident sends the heart and the friend request, so the newcomer meets one name in
    // both places.
    const Account& neighbour = anyResident(world);
    post(world, newcomer, {Goods::Hearts, 1}, MailText::FriendHeart, neighbour.nickname);
    newcomer.friendRequests.push_back({neighbour.id, world.seconds()});
}

void setFirstNickname(Call& call)
{
    Account& me = call.me;
    const std::string nickname = call.in.text();
    const int manager = call.in.i16();
    // This works once per account, as a nickname already set is refused. The manager must have a
    // row in the price table, though nothing is charged for it here.
    if (!me.nickname.empty() || !isNicknameAvailable(call.world, nickname) ||
        !rowAt(call.world.tables.managerPrices, manager))
        return call.refuse(Tell::FirstNicknameRefused);
    me.nickname = nickname;
    // What is worn is the id of the manager just given, not its kind.
    me.wornManager = giveManager(me, manager).id;
    me.wornBadge = giveBadge(call.world, me, 0).id;
    welcome(call.world, me);
    call.reply(Packet(Tell::FirstNicknameSet));
}

void syncPlayGames(Call& call)
{
    World& world = call.world;
    const std::string playerId = call.in.text();
    if (playerId.empty())
        return call.refuse(Tell::PlayGamesSyncRefused);
    const Account* linked = world.findByCredential(&Account::playGamesId, playerId);
    // Another account with a nickname is not overridden: the refusal describes it by id, nickname
    // and experience.
    if (linked && linked->id != call.me.id && !linked->nickname.empty()) {
        Packet packet(Tell::PlayGamesSyncRefused);
        packet.i8(Refusal::LinkedElsewhere).text(playerId);
        return call.reply(packet.i64(linked->id).text(linked->nickname).i32(linked->experience));
    }
    // An account that never got a nickname holds nothing worth asking about.
    if (linked)
        world.edit(linked->id).playGamesId.clear();
    // The id was cleared from its earlier holder first, so the two accounts never keep it
    // together. If that holder was this account, it is simply set again.
    call.me.playGamesId = playerId;
    call.reply(Packet(Tell::PlayGamesSynced).text({}));
}

} // namespace

// Length is counted in characters, not bytes: "é" takes two bytes in UTF-8 but counts as one.
// Control characters and anything decoded as the replacement character are refused.
bool isName(const std::string& text, int shortest, int longest)
{
    int length = 0;
    for (std::string_view rest = text; !rest.empty(); ++length)
        if (const char32_t character = Utf8::takeFirst(rest); character < U' ' || character == Utf8::kReplacement)
            return false;
    return length >= shortest && length <= longest;
}

// The form is checked first, so the world is searched only for names of 2 to 14 characters.
bool isNicknameAvailable(const World& world, const std::string& nickname)
{
    return isName(nickname, kShortestNickname, kLongestNickname) && !world.findByNickname(nickname);
}

Routes signInRoutes()
{
    return {
        {Ask::UserInfo, sendUserInfo},
        {Ask::CheckNickname, checkNickname},
        {Ask::FirstNickname, setFirstNickname},
        {Ask::SyncPlayGames, syncPlayGames},
    };
}

} // namespace standin
