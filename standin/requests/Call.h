#pragma once

#include "standin/play/Duels.h"

namespace standin {

/// One request of a signed-in player. Whatever it names is checked against what that player may touch.
struct Call {
    World& world;
    Arena& arena;
    Duels& duels;
    Session& session;
    Account& me;
    Reader in;

    void reply(const Packet& packet) { world.send(session.connection, packet); }
    void refuse(Tell id, Refusal why = Refusal::Invalid) { reply(Packet(id).i8(why)); }
};

using Routes = std::map<Ask, void (*)(Call&)>;

Routes achievementRoutes();
Routes friendRoutes();
Routes mailboxRoutes();
Routes matchRoutes();
Routes profileRoutes();
Routes rankingRoutes();
Routes replayRoutes();
Routes shopRoutes();
Routes signInRoutes();

// What one topic asks of another.

void sendDailyAchievements(Call& call);
void sendOverallAchievements(Call& call);
/// Each resident among the friends sends one heart a day.
void collectResidentHearts(World& world, Account& player);
/// Valid UTF-8 on one line, of that many characters.
bool isName(const std::string& text, int shortest, int longest);
bool isNicknameAvailable(const World& world, const std::string& nickname);

/// The part of a list that a page starting at `offset` shows.
template <class Entry>
std::span<const Entry> pageOf(const std::vector<Entry>& list, int64_t offset)
{
    if (offset < 0 || offset >= std::ssize(list))
        return {};
    return std::span(list).subspan(offset, std::min<size_t>(kPageSize, list.size() - offset));
}

} // namespace standin
