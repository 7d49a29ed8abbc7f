#pragma once

#include "standin/net/Packet.h"
#include "standin/net/Transport.h"
#include "standin/world/Dice.h"
#include "standin/world/Store.h"
#include "standin/world/Tables.h"

namespace standin {

/// Since 1970, or a span.
using Millis = int64_t;
using RoomId = int32_t;

constexpr Millis kSecond = 1000;
constexpr Seconds kSeasonLength = 7 * kDay;
constexpr RoomId kNoRoom = 0;

/// What a client is showing, as far as its requests tell.
enum class Place {
    /// It has not been sent its user information yet.
    SigningIn,
    Lobby,
    Searching,
    /// Waiting for the answer to a duel.
    Challenging,
    Playing,
    Watching,
    /// The tutorial, a result, a replay, the way back into a match: screens on which no match may start.
    Elsewhere,
};

/// A player who is connected to the game server.
struct Session {
    ConnectionId connection = ConnectionId::None;
    Place place = Place::SigningIn;
    /// The match whose packets the client follows.
    RoomId room = kNoRoom;
    /// The client has come through the login server, and has not been sent its first news yet.
    bool justStarted = false;
    /// When the next keep-alive is due; 0 while the last one has not been echoed.
    Millis keepAliveAt = 0;

    void goTo(Place next, RoomId nextRoom = kNoRoom)
    {
        place = next;
        room = nextRoom;
    }
};

/// All that the rules work on: the records, the time, chance, and who is connected. Packets are held back until the
/// changes behind them are committed, so that no client ever hears of something that a kill would undo.
class World {
public:
    explicit World(uint32_t seed) : dice(seed) {}

    Tables tables;
    Store store;
    Dice dice;
    Millis now = 0;
    std::map<AccountId, Session> sessions;

    Seconds seconds() const { return now / kSecond; }
    const Almanac& almanac() const { return *store.almanac.find(kAlmanacId); }
    Almanac& editAlmanac() { return store.almanac.edit(kAlmanacId); }
    bool isFounded() const { return store.almanac.find(kAlmanacId) != nullptr; }
    int32_t day() const;
    Seconds seasonEnd() const { return almanac().founded + (almanac().season + 1) * kSeasonLength; }

    Account& addAccount();
    /// Of an id that is known to be valid.
    const Account& account(AccountId id) const { return *store.accounts.find(id); }
    /// The same, with its hearts and its day brought up to date.
    Account& edit(AccountId id);
    /// Null for an id that nobody has, and for a player who has no nickname yet.
    const Account* findNamed(AccountId id) const;
    /// By the key or the Play Games id; nobody has an empty one.
    const Account* findByCredential(std::string Account::*kind, const std::string& credential) const;
    /// Letters A to Z match in either case.
    const Account* findByNickname(const std::string& nickname) const;
    /// Everyone with a nickname for whom `wanted` holds, in order of id.
    std::vector<const Account*> select(const std::function<bool(const Account&)>& wanted) const;

    Session* sessionOf(AccountId id);
    bool isAt(AccountId id, Place place);
    /// Residents always are.
    bool isOnline(const Account& account) { return account.resident || sessions.contains(account.id); }

    void send(ConnectionId connection, const Packet& packet);
    /// Nothing for a resident, or a player who is away or still signing in.
    void tell(AccountId id, const Packet& packet);
    void tellEveryone(const Packet& packet);
    /// However much arrives at once, the player is told once, after everything else.
    void mailArrived(AccountId id) { m_withNewMail.insert(id); }
    /// Commits, then sends what was held back. When the commit fails, those who would have heard are cut off.
    void flush(Transport& transport);

private:
    static constexpr int64_t kAlmanacId = 1;

    std::vector<std::pair<ConnectionId, Frame>> m_heldBack;
    std::set<AccountId> m_withNewMail;
};

} // namespace standin
