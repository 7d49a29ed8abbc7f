#pragma once

#include "standin/play/Strategy.h"
#include "standin/world/World.h"

namespace standin {

/// As a cell's byte numbers them.
enum class Jewel : uint8_t { None, Coins, Dia, Score };

/// The entry items, as the bits of the request to enter a room.
enum ItemBit : uint8_t { ScoreBoost = 1 << 0, CoinBoost = 1 << 1, ExperienceBoost = 1 << 2 };

/// One player's side of a match.
struct Seat {
    AccountId id = 0;
    uint8_t items = 0;
    /// How a resident plays; the server uses it for a player whose time has run out.
    Skill skill = Skill::Novice;

    int8_t mission = kNone;
    bool missionComplete = false;
    int corners = 0;
    int stonesTurned = 0;
    int longestFlip = 0;
    /// By `Jewel`; the first counts the moves that found none.
    std::array<int, 4> jewels{};

    int jewelsOf(Jewel kind) const { return jewels[static_cast<size_t>(kind)]; }
    int jewelsTaken() const { return jewelsOf(Jewel::Coins) + jewelsOf(Jewel::Dia) + jewelsOf(Jewel::Score); }
    int8_t completedMission() const { return missionComplete ? mission : int8_t{kNone}; }
};

/// A running game: its board, its turn clock, and the packets that its players and watchers follow it by.
class Match {
public:
    /// `seats` is by colour, and their entry is paid. Tells the players that it starts.
    Match(World& world, RoomId id, RoomClass roomClass, const std::array<Seat, 2>& seats);

    /// Opens the first turn, or moves for a resident or for a player who is out of time, when that is due.
    void tick();
    /// False, with nothing changed, unless it is that player's turn and the move is legal.
    bool tryMove(AccountId player, int row, int column);
    /// Plays some moves at once, in a match that nobody follows yet.
    void skipAhead(int moves);

    void welcomeBack(AccountId player);
    void admitWatcher(const Account& watcher);
    /// To the players and the watchers.
    void broadcast(const Packet& packet) const;

    RoomId id() const { return m_id; }
    RoomClass roomClass() const { return m_class; }
    bool isOver() const { return m_over; }
    const Position& position() const { return m_position; }
    const Seat& seat(Colour colour) const { return m_seats[colour]; }
    std::optional<Colour> colourOf(AccountId player) const;
    /// As a replay keeps them.
    const std::string& moves() const { return m_moves; }

private:
    void scatterJewels();
    void announceStart(Colour colour);
    void play(Cell cell);
    void checkMission(Colour colour);
    void beginTurn(Tell notice, Colour mover, Millis effects);
    void bringUpToDate(AccountId follower) const;
    void tellFollower(AccountId id, const Packet& packet) const;

    Packet turnNotice(Tell notice) const;
    Packet clockNotice() const;
    void writePlayer(Packet& packet, Colour colour) const;
    void writeBoard(Packet& packet) const;
    void writePlayersAndBoard(Packet& packet) const;

    World& m_world;
    Dice m_dice;
    RoomId m_id;
    RoomClass m_class;
    std::array<Seat, 2> m_seats;
    Position m_position;
    std::array<Jewel, kCells> m_jewels{};
    std::string m_moves;

    Colour m_mover = Dark;
    /// False while the clients show the opening.
    bool m_underWay = false;
    bool m_over = false;
    Millis m_started;
    Millis m_turnEnds = 0;
    /// When `tick` next has something to do.
    Millis m_dueAt;
};

} // namespace standin
