/*
 * Handles requests that change how a player appears to others or that claim a one-off reward. The
 * handlers check what the client sent against the account and the world's tables, then either
 * refuse with nothing changed or edit the account and reply. Paid changes go through Account::pay,
 * which takes the price only when the account holds it all. One-off rewards rest on bits in
 * Account::flags. profileRoutes ties each request to its handler.
 */
#include "standin/requests/Call.h"
#include "standin/world/Rewards.h"

namespace standin {
namespace {

constexpr Prize kNicknamePrice{Goods::Dia, 5};
constexpr Prize kRecordResetPrice{Goods::Dia, 10};
constexpr Prize kTutorialGift{Goods::Dia, 20};
/// The client adds this to its own count.
constexpr Prize kReviewReward{Goods::Dia, 10};

enum class AwardKind : uint8_t { LevelUp, Review };

void changeNickname(Call& call)
{
    const std::string nickname = call.in.text();
    // The payment stands last, so a nickname that is taken or malformed is refused before any dia
    // is spent.
    if (!isNicknameAvailable(call.world, nickname) || !call.me.pay(kNicknamePrice))
        return call.refuse(Tell::NicknameRefused);
    call.me.nickname = nickname;
    call.reply(Packet(Tell::NicknameChanged).text(nickname).i32(call.me.dia));
}

void resetRecord(Call& call)
{
    Account& me = call.me;
    if (!me.pay(kRecordResetPrice))
        return call.refuse(Tell::RecordResetRefused, Refusal::NoDia);
    // Only the three totals go back to 0; streaks, ladder and season score stay as they are.
    me.wins = me.losses = me.draws = 0;
    call.reply(Packet(Tell::RecordReset).i32(me.dia));
}

void finishTutorial(Call& call)
{
    Account& me = call.me;
    // Tested before the flag is set below, so the gift is mailed once, while a repeated request
    // still gets its reply.
    if ((me.flags & TutorialFinished) == 0)
        post(call.world, me, kTutorialGift, plainText(kTutorialGift.goods));
    me.flags |= TutorialFinished;
    if (call.arena.isFree(me.id))
        call.session.goTo(Place::Lobby);
    call.reply(Packet(Tell::TutorialFinished).i64(me.flags));
}

/// A new level fills the hearts; a review pays once.
void award(Call& call)
{
    Account& me = call.me;
    // The byte may hold any value: one that is neither kind fails both tests below and ends in the
    // refusal.
    const auto kind = static_cast<AwardKind>(call.in.u8());
    if (kind == AwardKind::LevelUp && (me.flags & LevelUpToAnnounce) != 0) {
        me.flags &= ~LevelUpToAnnounce;
        // With 3 hearts and a cap of 5 this credits 2. Hearts can exceed the cap, and 7 of 5 would
        // give -2, which max turns into 0.
        credit(call.world, me, {Goods::Hearts, std::max(me.heartCap - me.hearts, 0)});
        call.reply(Packet(Tell::Awarded).i8(kind).i8(me.hearts));
    } else if (kind == AwardKind::Review && (me.flags & ReviewRewarded) == 0) {
        me.flags |= ReviewRewarded;
        me.add(kReviewReward);
        call.reply(Packet(Tell::Awarded).i8(kind));
    } else {
        call.refuse(Tell::AwardRefused);
    }
}

void wearBadge(Call& call)
{
    const Badge* badge = findById(call.me.badges, call.in.i64());
    if (!badge)
        return call.refuse(Tell::BadgeWearRefused);
    call.me.wornBadge = badge->id;
    call.reply(Packet(Tell::BadgeWorn).i64(badge->id));
}

void wearManager(Call& call)
{
    const Manager* manager = findById(call.me.managers, call.in.i64());
    if (!manager)
        return call.refuse(Tell::ManagerWearRefused);
    call.me.wornManager = manager->id;
    call.reply(Packet(Tell::ManagerWorn).i64(manager->id));
}

void listTitles(Call& call)
{
    call.reply(Packet(Tell::Titles).list16(call.me.titles));
}

void wearTitle(Call& call)
{
    const int16_t title = call.in.i16();
    if (!contains(call.me.titles, title))
        return call.refuse(Tell::TitleRefused);
    call.me.title = title;
    call.reply(Packet(Tell::TitleWorn).i16(title));
}

// Ownership is worked out from experience on each call and stored nowhere. A skin is its index in
// skinLevels: with levels {1, 5, 10}, a level 6 account owns skins 0 and 1.
std::vector<int> ownedSkins(const Tables& tables, const Account& account)
{
    std::vector<int> skins;
    for (int skin = 0; skin < std::ssize(tables.skinLevels); ++skin)
        if (tables.levelOf(account.experience) >= tables.skinLevels[skin])
            skins.push_back(skin);
    return skins;
}

void listSkins(Call& call)
{
    call.reply(Packet(Tell::Skins).list16(ownedSkins(call.world.tables, call.me)));
}

void wearSkin(Call& call)
{
    const int16_t skin = call.in.i16();
    // kNone takes the skin off, so it passes without being owned.
    if (skin != kNone && !contains(ownedSkins(call.world.tables, call.me), skin))
        return call.refuse(Tell::SkinRefused);
    call.me.skin = skin;
    call.reply(Packet(Tell::SkinWorn).i16(skin));
}

} // namespace

Routes profileRoutes()
{
    return {
        {Ask::ChangeNickname, changeNickname},
        {Ask::ResetRecord, resetRecord},
        {Ask::FinishTutorial, finishTutorial},
        {Ask::Award, award},
        {Ask::WearBadge, wearBadge},
        {Ask::WearManager, wearManager},
        {Ask::Titles, listTitles},
        {Ask::WearTitle, wearTitle},
        {Ask::Skins, listSkins},
        {Ask::WearSkin, wearSkin},
    };
}

} // namespace standin
