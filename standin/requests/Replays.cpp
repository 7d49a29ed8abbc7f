/*
 * Lists, saves, plays and removes recorded matches. The lists gather pointers into the world's
 * replay store, newest first, and write them as entries. save completes the arena's record of the
 * player's last match and copies it into the store under a new id. play charges everyone but the
 * owner, and discard works for the owner alone.
 */
#include "engine/core/RapidJson.h"
#include "standin/requests/Call.h"

#include <ctime>

namespace standin {
namespace {

constexpr Prize kSavingPrice{Goods::Dia, 2};
constexpr Prize kViewingPrice{Goods::Coins, 200};
constexpr int kLongestTitle = 14;
/// A player's own list is a single page.
constexpr size_t kMostOwnReplays = kPageSize;

using Replays = std::vector<const Replay*>;

/// The newest first.
Replays allReplays(const World& world)
{
    Replays replays;
    // The list holds pointers into the store, not copies, so it must not outlive a change to the
    // store; the handlers here use it within one request.
    for (const auto& [id, replay] : world.store.replays.all())
        replays.push_back(&replay);
    // Replays saved in the same second are ordered by id, so the order is the same on each request
    // and paging stays consistent.
    std::sort(replays.begin(), replays.end(),
              [](auto* a, auto* b) { return std::pair(a->saved, a->id) > std::pair(b->saved, b->id); });
    return replays;
}

Replays replaysOf(const World& world, AccountId owner)
{
    Replays replays = allReplays(world);
    std::erase_if(replays, [owner](const Replay* each) { return each->owner != owner; });
    return replays;
}

std::string dateOf(std::time_t time)
{
    std::tm parts{};
    // Ten characters and the terminator, enough for years of four digits.
    char text[sizeof "2000-01-01"] = "";
    // The date is in UTC, whatever the server's time zone.
    std::strftime(text, sizeof text, "%F", gmtime_r(&time, &parts));
    return text;
}

void writeEntries(Packet& packet, std::span<const Replay* const> replays)
{
    packet.i16(replays.size());
    for (const Replay* replay : replays) {
        packet.i64(replay->id).i32(replay->views).text(replay->players[Dark] + " VS " + replay->players[Light]);
        packet.text(dateOf(replay->saved) + "  " + replay->title).i64(replay->saved);
    }
}

// Reads the page number itself, so a caller must leave call.in untouched.
void sendPage(Call& call, Tell id, const Replays& replays)
{
    const int page = call.in.i16();
    Packet packet(id);
    writeEntries(packet.i16(page), pageOf(replays, page * kPageSize));
    call.reply(packet);
}

void listPopular(Call& call)
{
    Replays replays = allReplays(call.world);
    // The sort has to be stable: replays with equal views keep the newest-first order from
    // allReplays.
    std::stable_sort(replays.begin(), replays.end(), [](auto* a, auto* b) { return a->views > b->views; });
    sendPage(call, Tell::PopularReplays, replays);
}

void listNewest(Call& call)
{
    sendPage(call, Tell::NewestReplays, allReplays(call.world));
}

void listMine(Call& call)
{
    Packet packet(Tell::MyReplays);
    // Sent whole, without a page number, because save stops adding once a player has
    // kMostOwnReplays.
    writeEntries(packet, replaysOf(call.world, call.me.id));
    call.reply(packet);
}

void save(Call& call)
{
    World& world = call.world;
    const RoomId room = call.in.i32();
    const std::string title = call.in.text();
    LastMatch& last = call.arena.lastMatchOf(call.me.id);
    // Only the match just played can be saved, so the room must be that of the last match. kNoRoom
    // is refused separately, even if last.id holds the same value.
    if (room == kNoRoom || room != last.id || !isName(title, 1, kLongestTitle))
        return call.refuse(Tell::ReplaySaveRefused, Refusal::Gone);
    if (last.saved)
        return call.refuse(Tell::ReplaySaveRefused, Refusal::AlreadySaved);
    if (replaysOf(world, call.me.id).size() >= kMostOwnReplays)
        return call.refuse(Tell::ReplaySaveRefused, Refusal::NotAllowed);
    // Paid after the other checks, so those refusals cost nothing.
    if (!call.me.pay(kSavingPrice))
        return call.refuse(Tell::ReplaySaveRefused, Refusal::NoDia);

    last.saved = true;
    // The almanac keeps the last id given out: after 41 this replay becomes 42. Id, title and time
    // must be set before the record is copied into the store below.
    last.replay.id = ++world.editAlmanac().lastReplayId;
    last.replay.title = title;
    last.replay.saved = world.seconds();
    world.store.replays.edit(last.replay.id) = last.replay;
    call.reply(Packet(Tell::ReplaySaved).i32(call.me.dia));
}

// Builds a JSON object with the dark player's name and colour under "an" and "at", and the light
// player's under "bn" and "bt". The writer escapes quotes and the like in names.
std::string describe(const Replay& replay)
{
    rapidjson::StringBuffer text;
    rapidjson::Writer json(text);
    const auto player = [&](const char* nameKey, const char* colourKey, Colour colour) {
        json.Key(nameKey);
        json.String(replay.players[colour].c_str());
        json.Key(colourKey);
        json.Int(colour);
    };
    json.StartObject();
    json.Key("s");
    json.Int(Dark);
    player("an", "at", Dark);
    player("bn", "bt", Light);
    json.EndObject();
    return text.GetString();
}

/// Free for its owner alone, whichever list the request claims to come from.
void play(Call& call)
{
    const Replay* replay = call.world.store.replays.find(call.in.i64());
    // Checked before the payment, so a player who is not free is never charged.
    if (!replay || !call.arena.isFree(call.me.id))
        return call.refuse(Tell::ReplayRefused, Refusal::Gone);
    if (replay->owner != call.me.id) {
        if (!call.me.pay(kViewingPrice))
            return call.refuse(Tell::ReplayRefused, Refusal::NoCoins);
        // Views by the owner are not counted, which keeps owners from lifting their own replays in
        // the popular list.
        ++call.world.store.replays.edit(replay->id).views;
    }
    // The player leaves the lobby here; sendMyLeague brings them back when the lobby opens again.
    call.session.goTo(Place::Elsewhere);
    Packet packet(Tell::Replay);
    packet.i64(call.me.coins).text(describe(*replay)).text(replay->moves).text(replay->players[replay->ownerColour]);
    call.reply(packet);
}

void discard(Call& call)
{
    const int64_t id = call.in.i64();
    const Replay* replay = call.world.store.replays.find(id);
    if (!replay || replay->owner != call.me.id)
        return call.refuse(Tell::ReplayRemovalRefused);
    call.world.store.replays.remove(id);
    // Answers with the requested id, as the entry that replay pointed to has been removed.
    call.reply(Packet(Tell::ReplayRemoved).i64(id));
}

} // namespace

Routes replayRoutes()
{
    return {
        {Ask::PopularReplays, listPopular},
        {Ask::NewestReplays, listNewest},
        {Ask::MyReplays, listMine},
        {Ask::SaveReplay, save},
        {Ask::PlayReplay, play},
        {Ask::RemoveReplay, discard},
    };
}

} // namespace standin
