/*
 * Runs one game from its opening to the last move and tells its players and watchers what happens.
 * `m_dueAt` is its one timer: `tick` first opens Dark's turn, and later moves for a resident or
 * for a player out of time. Those moves and the ones from `tryMove` go through `play`, which
 * updates board, jewels and missions and has `beginTurn` set the timer again. After a move the
 * turn goes only to a colour that can move, so `chooseMove` has something to choose from.
 */
#include "standin/play/Match.h"

namespace standin {
namespace {

constexpr Millis kOpeningShow = 6 * kSecond;
constexpr Millis kTurnTime = 15 * kSecond;
/// The clients take this long to show a corner's capture.
constexpr Millis kCornerShow = 7 * kSecond;
constexpr int kShortestThought = 1500;
constexpr int kLongestThought = 3000;

constexpr Jewel kJewelsOfAMatch[] = {Jewel::Coins, Jewel::Coins, Jewel::Coins, Jewel::Dia, Jewel::Score};
constexpr int kEmptyCellValue = 2;
constexpr int kJewelShift = 3;

float inSeconds(Millis span)
{
    return static_cast<float>(span) / kSecond;
}

} // namespace

Match::Match(World& world, RoomId id, RoomClass roomClass, const std::array<Seat, 2>& seats)
    : m_world(world), m_dice(world.dice.below(INT32_MAX)), m_id(id), m_class(roomClass), m_seats(seats),
      m_started(world.now), m_dueAt(world.now + kOpeningShow)
{
    // Jewels come first, as `announceStart` sends the board with them on it.
    scatterJewels();
    for (Colour colour : {Dark, Light}) {
        m_seats[colour].mission = static_cast<int8_t>(m_dice.below(world.tables.missions.size()));
        announceStart(colour);
    }
}

void Match::tick()
{
    if (m_over || m_world.now < m_dueAt)
        return;
    if (m_underWay)
        return play(chooseMove(m_position, m_mover, m_seats[m_mover].skill, m_dice));
    broadcast(clockNotice());
    beginTurn(Tell::Turn, Dark, 0);
}

bool Match::tryMove(AccountId player, int row, int column)
{
    // The range is checked here, before `cellAt` turns row and column into a cell.
    if (!m_underWay || m_over || m_seats[m_mover].id != player || !isOnBoard(row, column))
        return false;
    if ((m_position.legalMoves(m_mover) & only(cellAt(row, column))) == 0)
        return false;
    play(cellAt(row, column));
    return true;
}

void Match::skipAhead(int moves)
{
    // A move puts the match under way through `beginTurn`, which drops the opening pause; 0 moves
    // leave the pause in place.
    for (; moves > 0 && !m_over; --moves)
        play(chooseMove(m_position, m_mover, Skill::Novice, m_dice));
}

void Match::welcomeBack(AccountId player)
{
    const Seat& mine = m_seats[*colourOf(player)];
    Packet packet(Tell::ReEntered);
    writePlayersAndBoard(packet);
    packet.i8(m_class).i8(m_mover).i8(mine.mission).i8(mine.completedMission());
    packet.i8(mine.jewelsOf(Jewel::Coins)).i8(mine.jewelsOf(Jewel::Dia)).i8(mine.jewelsOf(Jewel::Score));
    m_world.sessionOf(player)->goTo(Place::Playing, m_id);
    m_world.tell(player, packet);
    bringUpToDate(player);
}

void Match::admitWatcher(const Account& watcher)
{
    Packet packet(Tell::Watching);
    writePlayersAndBoard(packet.i64(watcher.coins));
    m_world.sessionOf(watcher.id)->goTo(Place::Watching, m_id);
    // The mover goes before the class here, the other way round from `ReEntered`.
    m_world.tell(watcher.id, packet.i8(m_mover).i8(m_class));
    bringUpToDate(watcher.id);
}

void Match::broadcast(const Packet& packet) const
{
    for (const auto& [id, session] : m_world.sessions)
        tellFollower(id, packet);
}

std::optional<Colour> Match::colourOf(AccountId player) const
{
    for (Colour colour : {Dark, Light})
        if (m_seats[colour].id == player)
            return colour;
    return std::nullopt;
}

void Match::scatterJewels()
{
    // Besides the taken cells and the corners, this leaves out Dark's possible first moves, so the
    // opening move finds no jewel. A draw is repeated until it hits a free cell, which then leaves
    // `free`, so no cell gets two.
    Cells free = m_position.empty() & ~kCorners & ~m_position.legalMoves(Dark);
    for (Jewel jewel : kJewelsOfAMatch) {
        Cell cell = m_dice.below(kCells);
        while ((free & only(cell)) == 0)
            cell = m_dice.below(kCells);
        free &= ~only(cell);
        m_jewels[cell] = jewel;
    }
}

void Match::announceStart(Colour colour)
{
    const Account& me = m_world.account(m_seats[colour].id);
    Session* session = m_world.sessionOf(me.id);
    if (!session)
        return;
    session->goTo(Place::Playing, m_id);

    Packet start(Tell::MatchStart);
    start.i8(m_seats.size());
    for (Colour each : {Dark, Light}) {
        writePlayer(start, each);
        // Both sides are listed, but only the receiver's own coins are sent; the opponent's place
        // holds `kUnread`.
        start.text({}).i64(each == colour ? me.coins : kUnread).each16(me.tickets);
    }
    m_world.tell(me.id, start.i8(m_class).i32(me.hearts).i64(me.heartBase).i8(m_mover).i8(m_seats[colour].mission));

    Packet board(Tell::Board);
    writeBoard(board);
    m_world.tell(me.id, board);
}

void Match::play(Cell cell)
{
    Seat& seat = m_seats[m_mover];
    const int turned = std::popcount(m_position.play(m_mover, cell));
    const bool corner = (only(cell) & kCorners) != 0;
    seat.corners += corner;
    seat.stonesTurned += turned;
    seat.longestFlip = std::max(seat.longestFlip, turned);
    // Taking the jewel off the board here keeps it from showing in the board sent below. A cell
    // without one counts under `Jewel::None`.
    ++seat.jewels[static_cast<size_t>(std::exchange(m_jewels[cell], Jewel::None))];
    m_moves += nameOf(cell);

    Packet moved(Tell::Moved);
    writeBoard(moved.i8(m_mover).i8(rowOf(cell)).i8(columnOf(cell)).i32(kUnread));
    broadcast(moved);

    const auto next = m_position.nextAfter(m_mover);
    // Set before the missions are checked, since a win and the final stones count only once the
    // game is over. Both colours are checked because the last move settles those for the opponent
    // too.
    m_over = !next;
    checkMission(Dark);
    checkMission(Light);
    if (next)
        beginTurn(*next == m_mover ? Tell::TurnAgain : Tell::Turn, *next, corner ? kCornerShow : 0);
}

void Match::checkMission(Colour colour)
{
    Seat& seat = m_seats[colour];
    const MissionRow& mission = m_world.tables.missions[static_cast<size_t>(seat.mission)];
    int reached = 0;
    switch (mission.measure) {
    case Measure::Win: reached = m_over && m_position.leader() == colour; break;
    case Measure::Corners: reached = seat.corners; break;
    case Measure::LongestFlip: reached = seat.longestFlip; break;
    case Measure::Jewels: reached = seat.jewelsTaken(); break;
    case Measure::FinalStones: reached = m_over ? m_position.count(colour) : 0; break;
    }
    if (seat.missionComplete || reached < mission.goal)
        return;
    seat.missionComplete = true;
    // The result carries a mission that the last move completes.
    if (!m_over)
        tellFollower(seat.id, Packet(Tell::MissionComplete));
}

void Match::beginTurn(Tell notice, Colour mover, Millis effects)
{
    m_underWay = true;
    m_mover = mover;
    m_turnEnds = m_world.now + effects + kTurnTime;
    const bool resident = m_world.account(m_seats[mover].id).resident;
    // After a corner the turn ends 7 + 15 = 22 seconds from now, and a resident who thinks for 2
    // seconds moves after 9. For a player the due time is the end of the turn, when `tick` moves
    // in their place.
    m_dueAt = resident ? m_world.now + effects + m_dice.between(kShortestThought, kLongestThought) : m_turnEnds;
    broadcast(turnNotice(notice));
}

void Match::bringUpToDate(AccountId follower) const
{
    // Before the first turn nothing is sent, because `tick` broadcasts both notices when it opens
    // that turn.
    if (!m_underWay)
        return;
    m_world.tell(follower, clockNotice());
    m_world.tell(follower, turnNotice(Tell::Turn));
}

void Match::tellFollower(AccountId id, const Packet& packet) const
{
    if (const Session* session = m_world.sessionOf(id); session && session->room == m_id)
        m_world.tell(id, packet);
}

Packet Match::turnNotice(Tell notice) const
{
    Packet packet(notice);
    // The time left, not the full turn: a follower who joins 6 seconds into a 15-second turn is
    // sent 9.
    packet.i8(m_mover).f32(inSeconds(m_turnEnds - m_world.now));
    return packet;
}

Packet Match::clockNotice() const
{
    Packet packet(Tell::MatchTime);
    packet.f32(inSeconds(m_world.now - m_started));
    return packet;
}

void Match::writePlayer(Packet& packet, Colour colour) const
{
    const Account& player = m_world.account(m_seats[colour].id);
    const Badge* worn = findById(player.badges, player.wornBadge);
    const Badge badge = worn ? *worn : Badge{};
    packet.i64(player.id).text(player.nickname).i32(kUnread).i32(player.wins).i32(player.losses).i32(player.draws);
    packet.i16(player.season.league).i16(kUnread).i8(colour).i16(badge.kind).i16(player.managerKind());
    packet.i8(badge.level);
    // As many abilities follow as the level just written, which must not exceed the size of the
    // array.
    for (int16_t ability : std::span(badge.abilities).first(badge.level))
        packet.i8(ability);
    packet.i32(player.ladder).i16(player.skin);
}

void Match::writeBoard(Packet& packet) const
{
    for (Cell cell = 0; cell < kCells; ++cell) {
        const bool empty = (m_position.empty() & only(cell)) != 0;
        const int stone = (m_position.stones(Dark) & only(cell)) != 0 ? Dark : Light;
        // The stone is in the low bits and the jewel from bit 3 up: an empty cell with a Dia jewel
        // is 2 | 2 << 3 = 18, a Light stone alone is 1.
        packet.i8((empty ? kEmptyCellValue : stone) | static_cast<int>(m_jewels[cell]) << kJewelShift);
    }
}

void Match::writePlayersAndBoard(Packet& packet) const
{
    packet.i8(m_seats.size());
    writePlayer(packet, Dark);
    writePlayer(packet, Light);
    writeBoard(packet);
}

} // namespace standin
