/*
 * Lists a player's daily and overall achievements and pays out those that are claimed. Progress
 * lives in the account as counters and a list of claimed ids, kept separately for the two spans.
 * The day's selection is not stored but worked out from the day number whenever it is needed, so
 * the list and the claim agree.
 */
#include "standin/requests/Call.h"
#include "standin/world/Rewards.h"

namespace standin {
namespace {

constexpr size_t kAchievementsADay = 5;

// The values are those in the claim request and its reply: 0 for daily, 1 for overall.
enum class Span : int32_t { Daily, Overall };

/// Each day takes the next few rows of the table, round and round.
std::vector<int16_t> achievementsOfTheDay(const Tables& tables, int32_t day)
{
    const std::vector<GoalRow>& rows = tables.dailyAchievements;
    std::vector<int16_t> today;
    // With 12 rows, day 3 starts at 15 % 12 = 3 and takes rows 3 to 7. The smaller of the two
    // limits keeps a short table from repeating a row within a day, and an empty one from a
    // division by zero.
    for (size_t number = 0; number < std::min(kAchievementsADay, rows.size()); ++number)
        today.push_back(rows[(day * kAchievementsADay + number) % rows.size()].id);
    return today;
}

template <size_t Count>
void claimFrom(Call& call, Span span, Achievements<Count>& progress, const GoalRow* row)
{
    Account& me = call.me;
    // The row may be null, when no achievement has the id that was asked for.
    if (!row || progress.counters[row->counter] < row->goal)
        return call.refuse(Tell::AchievementRefused, Refusal::Gone);
    if (contains(progress.claimed, row->id))
        return call.refuse(Tell::AchievementRefused, Refusal::Repeated);
    progress.claimed.push_back(row->id);
    // Credited before the packet is built, so that the balances in it include the prizes.
    for (Prize prize : row->prizes)
        credit(call.world, me, prize);

    constexpr bool kWentToMailbox = false;
    Packet packet(Tell::AchievementClaimed);
    packet.i32(span).i16(row->id).i64(me.coins).i32(me.dia).i16(me.stock(Goods::FirstItem));
    call.reply(packet.i16(me.stock(Goods::HighTicket)).i32(me.experience).i8(kWentToMailbox).i32(me.hearts));
}

// A daily id must be among today's rows: one whose goal is met but whose turn is another day is
// refused. An unknown span ends in the same refusal.
void claim(Call& call)
{
    const Tables& tables = call.world.tables;
    const auto span = static_cast<Span>(call.in.i32());
    const int32_t id = call.in.i32();
    if (span == Span::Overall)
        claimFrom(call, span, call.me.overall, findById(tables.overallAchievements, id));
    else if (span == Span::Daily && contains(achievementsOfTheDay(tables, call.me.day), id))
        claimFrom(call, span, call.me.daily, findById(tables.dailyAchievements, id));
    else
        call.refuse(Tell::AchievementRefused, Refusal::Gone);
}

} // namespace

void sendDailyAchievements(Call& call)
{
    const auto& daily = call.me.daily;
    const auto today = achievementsOfTheDay(call.world.tables, call.me.day);
    call.reply(Packet(Tell::DailyAchievements).each16(daily.counters).list16(today).list16(daily.claimed));
}

void sendOverallAchievements(Call& call)
{
    call.reply(Packet(Tell::OverallAchievements).each16(call.me.overall.counters).list16(call.me.overall.claimed));
}

Routes achievementRoutes()
{
    return {
        {Ask::DailyAchievements, sendDailyAchievements},
        {Ask::OverallAchievements, sendOverallAchievements},
        {Ask::ClaimAchievement, claim},
    };
}

} // namespace standin
