/*
 * Looks up and changes the accounts in the store, and queues packets for connected players.
 * Changes go through `edit`, which marks a record for the next commit; the finders hand out
 * read-only pointers into the store. `send`, `tell` and `tellEveryone` just append to a queue, and
 * `flush` commits before it empties that queue.
 */
#include "standin/world/World.h"

#include <strings.h>

namespace standin {
namespace {

constexpr AccountId kFirstAccountId = 100'001;

} // namespace

int32_t World::day() const
{
    // A clock that stands before the founding counts as day 0.
    return static_cast<int32_t>(std::max<Seconds>(seconds() - almanac().founded, 0) / kDay);
}

Account& World::addAccount()
{
    const auto& all = store.accounts.all();
    // The map is ordered by id, so its last key is the highest one. The first account gets 100001.
    const AccountId id = all.empty() ? kFirstAccountId : all.rbegin()->first + 1;
    Account& account = store.accounts.edit(id);
    account.id = id;
    account.lastSeen = seconds();
    account.seasonSeen = almanac().season;
    return account;
}

Account& World::edit(AccountId id)
{
    Account& account = store.accounts.edit(id);
    account.growHearts(seconds());
    // Days only move forward here: if the clock is set back, the counts of the day stay.
    if (account.day < day()) {
        account.day = day();
        account.daily = {};
    }
    return account;
}

const Account* World::findNamed(AccountId id) const
{
    const Account* account = store.accounts.find(id);
    return account && !account->nickname.empty() ? account : nullptr;
}

const Account* World::findByCredential(std::string Account::*kind, const std::string& credential) const
{
    // Accounts that lack this kind of credential hold an empty string, which an empty argument
    // would otherwise match.
    for (const auto& [id, account] : store.accounts.all())
        if (!credential.empty() && account.*kind == credential)
            return &account;
    return nullptr;
}

const Account* World::findByNickname(const std::string& nickname) const
{
    // `select` leaves out players without a nickname, so an empty name finds nobody.
    const auto found =
        select([&](const Account& each) { return !strcasecmp(each.nickname.c_str(), nickname.c_str()); });
    return found.empty() ? nullptr : found.front();
}

std::vector<const Account*> World::select(const std::function<bool(const Account&)>& wanted) const
{
    std::vector<const Account*> found;
    for (const auto& [id, account] : store.accounts.all())
        if (!account.nickname.empty() && wanted(account))
            found.push_back(&account);
    return found;
}

Session* World::sessionOf(AccountId id)
{
    const auto found = sessions.find(id);
    return found == sessions.end() ? nullptr : &found->second;
}

bool World::isAt(AccountId id, Place place)
{
    const Session* session = sessionOf(id);
    return session && session->place == place;
}

void World::send(ConnectionId connection, const Packet& packet)
{
    // The payload is copied, since the packet may be gone by the time of `flush`.
    m_heldBack.emplace_back(connection, Frame{packet.id(), Bytes(packet.payload().begin(), packet.payload().end())});
}

void World::tell(AccountId id, const Packet& packet)
{
    if (const Session* session = sessionOf(id); session && session->place != Place::SigningIn)
        send(session->connection, packet);
}

void World::tellEveryone(const Packet& packet)
{
    for (const auto& [id, session] : sessions)
        tell(id, packet);
}

void World::flush(Transport& transport)
{
    // This must come before the queue is emptied below, as `tell` adds to it. The exchange leaves
    // the set empty for the next round.
    for (AccountId id : std::exchange(m_withNewMail, {}))
        tell(id, Packet(Tell::MailboxChanged));
    const bool saved = store.commit();
    // The queue is emptied even when the commit failed, so those packets are never sent later.
    for (const auto& [connection, frame] : std::exchange(m_heldBack, {})) {
        if (saved)
            transport.send(connection, frame.id, frame.payload);
        else
            transport.close(connection);
    }
}

} // namespace standin
