/*
 * Keeps an account's goods within bounds and grows its hearts over time. withStock picks the
 * member for a kind of goods; add and stock go through it, and pay builds on those two. Hearts
 * grow only when growHearts is called with the current time.
 */
#include "standin/world/Account.h"

#include <limits>

namespace standin {
namespace {

/// Some answers carry the hearts in one signed byte.
constexpr int32_t kMostHearts = 99;

/// Calls `use` with the member that counts those goods.
auto withStock(auto& account, Goods goods, auto use)
{
    switch (goods) {
    case Goods::Dia: return use(account.dia);
    case Goods::Hearts: return use(account.hearts);
    case Goods::FirstItem: return use(account.items[0]);
    case Goods::SecondItem: return use(account.items[1]);
    case Goods::ThirdItem: return use(account.items[2]);
    case Goods::BeginnerTicket: return use(account.tickets[0]);
    case Goods::HighTicket: return use(account.tickets[1]);
    case Goods::Coins:
    case Goods::GiftBox: break;
    }
    return use(account.coins);
}

} // namespace

int16_t Account::managerKind() const
{
    const Manager* worn = findById(managers, wornManager);
    return worn ? worn->kind : int16_t{0};
}

void Account::add(Prize prize)
{
    // The sum is formed in 64 bits and clamped, so a full int16_t counter stays at 32767 instead
    // of wrapping.
    withStock(*this, prize.goods, [&]<class Count>(Count& count) {
        const int64_t most = prize.goods == Goods::Hearts ? kMostHearts : std::numeric_limits<Count>::max();
        count = static_cast<Count>(std::clamp<int64_t>(int64_t{count} + prize.amount, 0, most));
    });
}

int64_t Account::stock(Goods goods) const
{
    return withStock(*this, goods, [](int64_t count) { return count; });
}

bool Account::pay(Prize price)
{
    if (stock(price.goods) < price.amount)
        return false;
    add({price.goods, -price.amount});
    return true;
}

void Account::growHearts(Seconds now)
{
    if (heartBase == 0 || heartBase > now)
        heartBase = now;
    // With 1 heart of 5 and a base 25 minutes old, this adds 2 and leaves 5 minutes counting
    // towards the next.
    for (; hearts < heartCap && now - heartBase >= kHeartPeriod; heartBase += kHeartPeriod)
        ++hearts;
    if (hearts >= heartCap)
        heartBase = 0;
}

} // namespace standin
