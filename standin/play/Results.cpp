/*
 * Settles a finished match for both sides. A Settlement for each colour first fixes the outcome
 * and the opponent's ladder score; then apply works out the earnings, pays them, writes the
 * record, moves the counters and tells the player. The steps share the live account, so their
 * order counts: earnings and the best-points check read the old totals, while the notice reads the
 * new ones. Last, the sessions in the match's room are moved out of it.
 */
#include "standin/play/Results.h"

#include "standin/world/Notices.h"
#include "standin/world/Rewards.h"
#include "standin/world/Seasons.h"

#include <cmath>

namespace standin {
namespace {

constexpr int kPointsPerStone = 10;
constexpr int kPointsForAWin = 300;
constexpr int kPointsPerJewel = 50;
constexpr int kCoinsPerJewel = 30;
constexpr int kBoostPercent = 50;
/// The share of the room's experience that even a loser gets.
constexpr int kLeastExperiencePercent = 40;
// Each multiple is announced: 5 wins in a row, then 10, then 15.
constexpr int kStreakWorthTelling = 5;
/// The gauge on the ranking page counts up to it.
constexpr int kMatchesPerBonus = 10;
/// Elo's constants: the most that one match moves a ladder score, and the lead that makes a win ten times as likely.
constexpr double kLadderStake = 60;
constexpr double kLadderScale = 2000;

/// The percentage of the room's rewards that each earns.
enum Outcome { Loss = 0, Draw = 40, Win = 100 };

struct Earnings {
    // What the play itself earned, before the room's percentage and the outcome are applied. It is
    // also what bestPoints records.
    int32_t points = 0;
    /// Includes both bonuses.
    int32_t score = 0;
    int32_t levelBonus = 0;
    int32_t boostBonus = 0;
    int32_t coins = 0;
    int32_t dia = 0;
    int32_t experience = 0;
};

// Whole-number division drops the fraction: 50 percent of 55 is 27. Nested calls round down at
// each step.
int32_t percentOf(int32_t amount, int percent)
{
    return amount * percent / 100;
}

/// One player's part of the result.
class Settlement {
public:
    Settlement(World& world, const Match& match, Colour colour)
        : m_world(world), m_match(match), m_colour(colour), m_seat(match.seat(colour)), m_me(world.edit(m_seat.id)),
          m_room(world.tables.room(match.roomClass())),
          m_opponentLadder(world.account(match.seat(opposite(colour)).id).ladder)
    {
        // The leader is the colour with more stones, and no leader means a draw.
        const auto winner = match.position().leader();
        m_outcome = !winner ? Draw : *winner == colour ? Win : Loss;
    }

    void apply()
    {
        // In single play a resident only lends its hand to the manager.
        if (m_me.resident && m_match.roomClass() == RoomClass::Single)
            return;
        const Earnings earnings = earn();
        // Compared before writeRecord raises bestPoints, after which it could not be true.
        // Equalling the old best does not count.
        const bool bestYet = earnings.points > m_me.bestPoints;
        payOut(earnings);
        writeRecord(earnings);
        countDeeds();
        // A player who is no longer at the board is still paid and recorded, only not told.
        if (m_world.isAt(m_me.id, Place::Playing))
            m_world.tell(m_me.id, notice(earnings, bestYet));
        // Comes last, when the account already holds the new totals.
        honour(m_world, m_me);
    }

private:
    int strength(Ability ability) const { return m_world.tables.strengthOf(m_me, ability); }
    // The item's 50 is added to the ability's percentage, not multiplied: an ability of 10 with
    // the item gives 60.
    int boost(ItemBit item, Ability ability) const
    {
        return strength(ability) + ((m_seat.items & item) != 0 ? kBoostPercent : 0);
    }

    // A win with 40 stones, one Score jewel and no abilities gives 400 + 50 + 300 = 750. The
    // loser's stones, jewels and corners count in the same way.
    int32_t points() const
    {
        return kPointsPerStone * m_match.position().count(m_colour) + kPointsPerJewel * m_seat.jewelsOf(Jewel::Score) +
               strength(Ability::ScorePerCorner) * m_seat.corners +
               (m_outcome == Win ? kPointsForAWin + strength(Ability::ScorePerWin) : 0);
    }

    // The boost applies to the whole sum, not just to the award. A draw in a room with an award of
    // 100, with two Coins jewels and no abilities, gives 40 + 60 = 100, and the coin item makes it
    // 150.
    int32_t coins() const
    {
        const int32_t coins = percentOf(m_room.award, m_outcome) + kCoinsPerJewel * m_seat.jewelsOf(Jewel::Coins) +
                              strength(Ability::CoinsPerJewel) * m_seat.jewelsTaken() +
                              (m_seat.missionComplete ? strength(Ability::CoinsPerMission) : 0);
        return coins + percentOf(coins, boost(CoinBoost, Ability::CoinPercent));
    }

    Earnings earn() const
    {
        Earnings earned{.points = points(), .coins = coins()};
        // Both bonuses are shares of this base. With 640 points, a room at 50 percent and a win it
        // is 320; level 5 adds 16 and the score item 160, so the score is 496. After a loss the
        // base is 0, and so are both bonuses.
        const int32_t base = percentOf(percentOf(earned.points, m_room.scorePercent), m_outcome);
        // The level is the one held before this match, because payOut adds the new experience
        // later.
        earned.levelBonus = percentOf(base, m_world.tables.levelOf(m_me.experience));
        earned.boostBonus = percentOf(base, boost(ScoreBoost, Ability::ScorePercent));
        earned.score = base + earned.levelBonus + earned.boostBonus;
        earned.dia = m_outcome == Win ? m_seat.jewelsOf(Jewel::Dia) : 0;
        // A loss counts as 40 percent here, the same as a draw: of 50 experience either gets 20,
        // and a win gets all 50. The boost then comes on top.
        earned.experience = percentOf(m_room.experience, std::max<int>(m_outcome, kLeastExperiencePercent));
        earned.experience += percentOf(earned.experience, boost(ExperienceBoost, Ability::ExperiencePercent));
        return earned;
    }

    void payOut(const Earnings& earnings)
    {
        m_me.add({Goods::Coins, earnings.coins});
        m_me.add({Goods::Dia, earnings.dia});
        gainExperience(m_world, m_me, earnings.experience);
        // Must come before giftId takes a new number below, or an earlier gift would lose its
        // number first.
        postUnopenedGift(m_world, m_me);
        if (m_outcome != Win)
            return;
        // Keeps the low 15 bits, so that the number fits an int16_t and is not negative: serial
        // 32770 becomes 2. Only a winner gets a gift to open.
        m_me.giftId = static_cast<int16_t>(++m_me.lastSerial & INT16_MAX);
        if (m_seat.missionComplete)
            post(m_world, m_me, {Goods::GiftBox, 1}, MailText::MissionGift);
    }

    void writeRecord(const Earnings& earnings)
    {
        ++(m_outcome == Win ? m_me.wins : m_outcome == Draw ? m_me.draws : m_me.losses);
        // This match is already in the sum, so the bonus comes with the 10th, 20th and 30th match,
        // whatever their outcomes.
        if ((m_me.wins + m_me.draws + m_me.losses) % kMatchesPerBonus == 0)
            post(m_world, m_me, {Goods::GiftBox, 1}, MailText::MatchBonus);
        // A draw ends a streak just as a loss does.
        m_me.streak = m_outcome == Win ? m_me.streak + 1 : 0;
        m_me.bestStreak = std::max(m_me.bestStreak, m_me.streak);
        m_me.bestPoints = std::max(m_me.bestPoints, earnings.points);
        if (m_me.streak > 0 && m_me.streak % kStreakWorthTelling == 0)
            m_world.tellEveryone(Ticker::winningStreak(m_me));
        // The opponent has no stone left on the board.
        if (m_match.position().count(opposite(m_colour)) == 0) {
            ++m_me.perfectGames;
            m_world.tellEveryone(Ticker::perfectGame(m_me));
        }
        climbLeague(earnings.score);
        if (m_match.roomClass() != RoomClass::Single)
            climbLadder();
    }

    void climbLeague(int32_t score)
    {
        // Ranks the league afresh at each call, so asking before and after the score changes shows
        // whether this match brought the player to the top. One who led already is not announced
        // again.
        const auto leads = [&] { return rankIn(leagueRanking(m_world, m_me.season.league), m_me.id) == 0; };
        const bool led = leads();
        ++m_me.season.games;
        // A score below zero counts as zero, so that the first gain is added in full.
        m_me.season.score = std::max(m_me.season.score, 0) + score;
        if (!led && leads())
            m_world.tellEveryone(Ticker::leagueLeader(m_me));
    }

    void climbLadder()
    {
        // The share of wins to expect from the gap. Equal scores give 0.5, so a win moves 30 up
        // and a loss 30 down. Against an opponent 2000 ahead it is 1/11: a win brings 55 and a
        // loss costs 5.
        const double expected = 1 / (1 + std::pow(10, (m_opponentLadder - m_me.ladder) / kLadderScale));
        const double achieved = m_outcome == Win ? 1 : m_outcome == Draw ? 0.5 : 0;
        m_me.ladder += static_cast<int32_t>(std::lround(kLadderStake * (achieved - expected)));
    }

    void countDeeds()
    {
        const RoomClass roomClass = m_match.roomClass();
        count(m_me, Counter::Matches);
        // A condition passed as the amount adds 1 when true and 0 when false.
        count(m_me, Counter::Wins, m_outcome == Win);
        count(m_me, Counter::SinglePlayWins, m_outcome == Win && roomClass == RoomClass::Single);
        count(m_me, Counter::BeginnerMatches, roomClass == RoomClass::Beginner);
        count(m_me, Counter::HighMatches, roomClass == RoomClass::High);
        count(m_me, Counter::Corners, m_seat.corners);
        count(m_me, Counter::StonesTurned, m_seat.stonesTurned);
        count(m_me, Counter::Missions, m_seat.missionComplete);
        count(m_me, Counter::Jewels, m_seat.jewelsTaken());
    }

    Packet notice(const Earnings& earned, bool bestYet) const
    {
        // The packet names the winning colour, not whether its receiver won. The balances and
        // totals further on already include this match.
        const auto winner = m_match.position().leader();
        Packet packet(Tell::MatchOver);
        packet.i8(winner ? int{*winner} : kNone).i16(earned.experience).i32(earned.score).i32(earned.coins);
        packet.i32(earned.levelBonus).i32(kUnread).i32(kUnread).i32(earned.boostBonus);
        packet.i32(m_me.experience).i32(m_me.wins).i32(m_me.losses).i32(m_me.draws).i64(m_me.coins).i32(m_me.dia);
        packet.i32(m_me.season.score).i32(earned.points).i8(kUnread).i8(bestYet).i8(kUnread).each16(m_me.items);
        packet.i8(m_seat.completedMission()).i16(m_me.giftId).i8(m_match.roomClass()).i32(m_match.id());
        packet.i32(m_me.ladder);
        return packet;
    }

    World& m_world;
    const Match& m_match;
    Colour m_colour;
    const Seat& m_seat;
    Account& m_me;
    const RoomRow& m_room;
    /// From before the match.
    int32_t m_opponentLadder;
    Outcome m_outcome;
};

} // namespace

void settle(World& world, const Match& match)
{
    // Both are built before either is applied, because apply changes the ladder score that the
    // other side must still see as it was.
    Settlement dark(world, match, Dark);
    Settlement light(world, match, Light);
    dark.apply();
    light.apply();
    for (auto& [id, session] : world.sessions) {
        if (session.room != match.id())
            continue;
        // Watchers get the bare message; the players had theirs, with the figures, from apply.
        if (session.place == Place::Watching)
            world.tell(id, Packet(Tell::MatchOver));
        // Only now, since apply tells a player only while the session is still at Playing.
        session.goTo(Place::Elsewhere);
    }
}

} // namespace standin
