/*
 * Sells coins, hearts, badges and managers, upgrades and rerolls badges, and redeems the coupon. A
 * handler finds the offer or the item first, checks that it may be had, pays through Account::pay
 * and only then changes the account. Where conditions are joined by ||, the payment is the last of
 * them, so a refusal for another reason takes nothing.
 */
#include "standin/Servers.h"
#include "standin/requests/Call.h"
#include "standin/world/Notices.h"
#include "standin/world/Rewards.h"

#include <strings.h>

namespace standin {
namespace {

/// A request names an offer by its price.
struct Offer {
    int32_t dia;
    int32_t amount;
};

// Larger packs give more for each dia: 200 coins at 10 dia, 266 at 50. Prices must differ within a
// list, because findBy returns the first match.
constexpr Offer kCoinPacks[] = {{10, 2000}, {20, 4200}, {30, 6600}, {40, 9600}, {50, 13'300}};
// The order matters: raiseHeartCap derives an offer's flag from its position, so moving a row
// would mix up which raises a player has already bought.
constexpr Offer kHeartCapRaises[] = {{200, 5}, {300, 10}, {400, 20}};
constexpr Prize kRefillPrice{Goods::Dia, 10};
constexpr Prize kUpgradePrice{Goods::Coins, 400};
constexpr Prize kCouponPrizes[] = {{Goods::Coins, 5000}, {Goods::Dia, 500}};

// The level a player must reach before buying a badge of that kind; kinds without a row need none.
struct LevelLock {
    int badgeKind;
    int level;
};

/// The moon and the sun, as the client's badge page says.
constexpr LevelLock kBadgeLocks[] = {{4, 25}, {5, 40}};

void buyCoins(Call& call)
{
    Account& me = call.me;
    const Offer* pack = findBy(kCoinPacks, &Offer::dia, call.in.i16());
    if (!pack)
        return call.refuse(Tell::CoinsRefused);
    if (!me.pay({Goods::Dia, pack->dia}))
        return call.refuse(Tell::CoinsRefused, Refusal::NoDia);
    me.add({Goods::Coins, pack->amount});
    call.reply(Packet(Tell::CoinsBought).i64(me.coins).i32(me.dia));
}

void refillHearts(Call& call)
{
    Account& me = call.me;
    // Also guarantees that the amount credited below is above 0.
    if (me.hearts >= me.heartCap)
        return call.refuse(Tell::RefillRefused, Refusal::NotAllowed);
    if (!me.pay(kRefillPrice))
        return call.refuse(Tell::RefillRefused, Refusal::NoDia);
    credit(call.world, me, {Goods::Hearts, me.heartCap - me.hearts});
    call.reply(Packet(Tell::HeartsRefilled).i32(me.dia).i8(me.hearts));
}

void raiseHeartCap(Call& call)
{
    Account& me = call.me;
    const Offer* raise = findBy(kHeartCapRaises, &Offer::dia, call.in.i16());
    // The position in the list picks the bit: the 300 dia raise has index 1, so FirstHeartRaise,
    // 8, becomes 16. Each raise can be bought once, in any order.
    const int64_t flag = raise ? FirstHeartRaise << (raise - kHeartCapRaises) : 0;
    if (!raise || (me.flags & flag) != 0 || !me.pay({Goods::Dia, raise->dia}))
        return call.refuse(Tell::HeartCapRefused);
    me.flags |= flag;
    me.heartCap += static_cast<int16_t>(raise->amount);
    // The added room comes filled, so the same amount is credited as hearts.
    credit(call.world, me, {Goods::Hearts, raise->amount});
    call.reply(
        Packet(Tell::HeartCapRaised).i32(me.dia).i16(me.heartCap).i64(me.flags).i32(me.hearts).i64(me.heartBase));
}

int levelNeededFor(int badgeKind)
{
    const LevelLock* lock = findBy(kBadgeLocks, &LevelLock::badgeKind, badgeKind);
    return lock ? lock->level : 0;
}

void buyBadge(Call& call)
{
    Account& me = call.me;
    const int kind = call.in.u8();
    const BadgeRow* row = rowAt(call.world.tables.badges, kind);
    // A price of 0 marks a badge that is not for sale. Kind 4 also needs level 25.
    const bool offered =
        row && row->price.amount > 0 && call.world.tables.levelOf(me.experience) >= levelNeededFor(kind);
    // A player can buy only one badge of each kind.
    if (!offered || findBy(me.badges, &Badge::kind, kind) || !me.pay(row->price))
        return call.refuse(Tell::BadgeRefused);
    call.reply(newBadge(Tell::BadgeBought, giveBadge(call.world, me, kind)));
}

void upgradeBadge(Call& call)
{
    Account& me = call.me;
    Badge* badge = findById(me.badges, call.in.i64());
    const BadgeRow* row = badge ? rowAt(call.world.tables.badges, badge->kind) : nullptr;
    if (!row || badge->level >= row->topLevel)
        return call.refuse(Tell::UpgradeRefused);
    if (!me.pay(kUpgradePrice))
        return call.refuse(Tell::UpgradeRefused, Refusal::NoCoins);
    // The chance is looked up by the level the badge has now: entry 2 decides the step from 2 to
    // 3. The check against topLevel above keeps the index below the top level.
    const bool succeeded = call.world.dice.chance(row->upgradeChance[badge->level]);
    // Adds 1 on success and 0 on failure; a failed try keeps the level, but the coins are spent.
    badge->level += succeeded;
    count(me, Counter::UpgradesTried);
    call.reply(Packet(Tell::BadgeUpgraded).i8(succeeded).i64(badge->id).i16(badge->level).i64(me.coins));
    // Only a successful try can get here, since a badge already at the top was refused, so each
    // badge is announced once.
    if (badge->level == row->topLevel)
        call.world.tellEveryone(Ticker::badgeMastered(me));
}

void rerollBadge(Call& call)
{
    Badge* badge = findById(call.me.badges, call.in.i64());
    const BadgeRow* row = badge ? rowAt(call.world.tables.badges, badge->kind) : nullptr;
    if (!row || !call.me.pay({Goods::Coins, row->rerollCoins}))
        return call.refuse(Tell::RerollRefused);
    rollAbilities(call.world, *badge);
    call.reply(Packet(Tell::BadgeRerolled).i64(badge->id).each16(badge->abilities).i64(call.me.coins));
}

void buyManager(Call& call)
{
    const int kind = call.in.u8();
    const int32_t* price = rowAt(call.world.tables.managerPrices, kind);
    if (!price || findBy(call.me.managers, &Manager::kind, kind) || !call.me.pay({Goods::Dia, *price}))
        return call.refuse(Tell::ManagerRefused);
    const Manager& manager = giveManager(call.me, kind);
    call.reply(Packet(Tell::ManagerBought).i8(kind).i8(true).i64(manager.id).i64(kUnread).i16(kind));
}

void redeemCoupon(Call& call)
{
    Account& me = call.me;
    // Upper and lower case are treated alike.
    if (strcasecmp(call.in.text().c_str(), kSampleCoupon) != 0)
        return call.refuse(Tell::CouponRefused, Refusal::NotAllowed);
    // Tests and marks in one step. It comes after the code check, so a mistyped code does not use
    // up the coupon.
    if (std::exchange(me.couponUsed, true))
        return call.refuse(Tell::CouponRefused, Refusal::Gone);
    for (Prize prize : kCouponPrizes)
        me.add(prize);
    call.reply(Packet(Tell::CouponRedeemed).i64(me.coins).i32(me.dia));
}

} // namespace

Routes shopRoutes()
{
    return {
        {Ask::BuyCoins, buyCoins},     {Ask::RefillHearts, refillHearts}, {Ask::RaiseHeartCap, raiseHeartCap},
        {Ask::BuyBadge, buyBadge},     {Ask::UpgradeBadge, upgradeBadge}, {Ask::RerollBadge, rerollBadge},
        {Ask::BuyManager, buyManager}, {Ask::Coupon, redeemCoupon},
    };
}

} // namespace standin
