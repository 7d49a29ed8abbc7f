/*
 * Checks the shops, profiles, mailbox, achievements, rankings and friendships of the servers
 * through the packets that a client would exchange with them. Each test starts its own Stage and
 * signs in a Player, so nothing carries over between tests. An ask() names the packet expected in
 * answer and fails the test when that does not come; what the servers send unasked waits in the
 * inbox for a take(). The numbers given to skip() are the widths of fields that a test passes
 * over, so they must follow the packet layouts exactly.
 */
#include "Harness.h"

namespace standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr int kGiftBox = 8;

struct Purchase {
    std::function<void(Packet&)> fields;
    Ask ask;
    Tell bought;
    Tell refused;
    int64_t coins;
    int32_t dia;
};

TEST(StandinShops, EverythingCostsItsPriceAndNothingWhenThatIsShort)
{
    Stage stage;
    Player ada(stage, "Ada");
    const int64_t badge = ada.reconnect().wornBadge;
    const auto nothing = [](Packet&) {};
    const Purchase purchases[] = {
        {nothing, Ask::RefillHearts, Tell::HeartsRefilled, Tell::RefillRefused, 0, 10},
        {nothing, Ask::ResetRecord, Tell::RecordReset, Tell::RecordResetRefused, 0, 10},
        {[](Packet& p) { p.i16(300); }, Ask::RaiseHeartCap, Tell::HeartCapRaised, Tell::HeartCapRefused, 0, 300},
        {[](Packet& p) { p.i8(1); }, Ask::BuyBadge, Tell::BadgeBought, Tell::BadgeRefused, 2000, 0},
        {[](Packet& p) { p.i8(3); }, Ask::BuyBadge, Tell::BadgeBought, Tell::BadgeRefused, 0, 30},
        {[](Packet& p) { p.i8(4); }, Ask::BuyManager, Tell::ManagerBought, Tell::ManagerRefused, 0, 30},
        {[=](Packet& p) { p.i64(badge); }, Ask::UpgradeBadge, Tell::BadgeUpgraded, Tell::UpgradeRefused, 400, 0},
        {[=](Packet& p) { p.i64(badge); }, Ask::RerollBadge, Tell::BadgeRerolled, Tell::RerollRefused, 300, 0},
        {[](Packet& p) { p.i16(7); }, Ask::ChangeRegion, Tell::RegionChanged, Tell::RegionChangeRefused, 0, 10},
    };
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(static_cast<int>(purchase.ask));
        Packet request(purchase.ask);
        purchase.fields(request);
        // One short of the price, then one above it: a badge for 2000 coins is refused at 1999
        // coins and 0 dia, bought at 2001 and 1, and leaves 1 of each. The clamp keeps the
        // currency that is not asked for from going to -1.
        const Balances tooLittle{std::max<int64_t>(purchase.coins - 1, 0), std::max(purchase.dia - 1, 0)};
        ada.setBalances(tooLittle);
        ada->ask(request, purchase.refused);
        EXPECT_EQ(ada.balances(), tooLittle);
        ada.setBalances({purchase.coins + 1, purchase.dia + 1});
        ada->ask(request, purchase.bought);
        EXPECT_EQ(std::pair(ada.balances().coins, ada.balances().dia), std::pair(int64_t{1}, 1));
    }

    // The old servers are gone after this, so the profile comes from the data folder over a new
    // connection. The badge owned from the start was upgraded to level 1, and the two bought ones
    // are still at 0.
    stage.restart();
    const Profile profile = ada.reconnect();
    EXPECT_THAT(profile.badgeLevels, ElementsAre(1, 0, 0));
    EXPECT_THAT(profile.managerKinds, ElementsAre(0, 4));
    EXPECT_EQ(std::tuple(profile.region, profile.flags), std::tuple(7, 0x11));
}

TEST(StandinShops, WhatIsNotOnOfferOrNotOwnedIsRefusedEvenToTheRich)
{
    Stage stage;
    Player ada(stage, "Ada");
    ada->ask(Packet(Ask::Coupon).text("welcome"), Tell::CouponRedeemed);
    ada->ask(Packet(Ask::RaiseHeartCap).i16(200), Tell::HeartCapRaised);
    // Set after the coupon and the raised cap, so that the comparison at the end sees only the
    // effect of the refusals.
    const Balances rich{.coins = 1'000'000, .dia = 10'000, .hearts = 10};
    ada.setBalances(rich);

    ada->ask(Packet(Ask::RaiseHeartCap).i16(200), Tell::HeartCapRefused);
    ada->ask(Packet(Ask::RefillHearts), Tell::RefillRefused);
    ada->ask(Packet(Ask::BuyCoins).i16(-10), Tell::CoinsRefused);
    for (int ownedGivenLockedUnknown : {0, 2, 4, 8})
        ada->ask(Packet(Ask::BuyBadge).i8(ownedGivenLockedUnknown), Tell::BadgeRefused);
    ada->ask(Packet(Ask::BuyManager).i8(0), Tell::ManagerRefused);
    ada->ask(Packet(Ask::UpgradeBadge).i64(999), Tell::UpgradeRefused);
    ada->ask(Packet(Ask::WearBadge).i64(999), Tell::BadgeWearRefused);
    ada->ask(Packet(Ask::WearManager).i64(999), Tell::ManagerWearRefused);
    ada->ask(Packet(Ask::WearTitle).i16(1), Tell::TitleRefused);
    ada->ask(Packet(Ask::WearSkin).i16(11), Tell::SkinRefused);
    ada->ask(Packet(Ask::ChangeNickname).text("Marigold"), Tell::NicknameRefused);
    ada->ask(Packet(Ask::ChangeRegion).i16(12), Tell::RegionChangeRefused);
    EXPECT_EQ(ada->ask(Packet(Ask::Coupon).text("guess"), Tell::CouponRefused).u8(), 2);
    EXPECT_EQ(ada->ask(Packet(Ask::Coupon).text(kSampleCoupon), Tell::CouponRefused).u8(), 16);
    EXPECT_EQ(ada.balances(), rich);
}

TEST(StandinProfile, LevelsBringABadgeTitlesAndSkins)
{
    Stage stage;
    Player ada(stage, "Ada");
    ada.setBalances({.experience = 2000});
    ada->ask(Packet(Ask::WearSkin).i16(4), Tell::SkinWorn);
    EXPECT_EQ(ada->take(Tell::BadgeGiven).u8(), 2);
    ada->ask(Packet(Ask::WearTitle).i16(ada->take(Tell::TitleEarned).i16()), Tell::TitleWorn);
    EXPECT_FALSE(ada->has(Tell::BadgeGiven));
    EXPECT_EQ(ada.reconnect().skin, 4);
}

TEST(StandinMailbox, TakingAllLeavesTheGiftBoxesAndNothingIsTakenTwice)
{
    Stage stage;
    Player ada(stage, "Ada");
    const auto letters = ada.mailbox();
    Packet all(Ask::TakeAllMail);
    // The count is of ids, not letters: each letter's id goes in twice, so three letters would
    // make a count of 6.
    all.i8(2 * letters.size());
    for (const Letter& letter : letters)
        all.i64(letter.id).i64(letter.id);
    EXPECT_TRUE(ada->ask(all, Tell::AllMailTaken).skip(8 + 4 + 5 * 2 + 4).isSpent());
    EXPECT_EQ(ada.balances(), (Balances{.coins = 6000, .dia = 120, .hearts = 6}));

    const auto left = ada.mailbox();
    // The box was among the ids sent but is still there. This is an ASSERT because left[0] below
    // needs a letter.
    ASSERT_THAT(left, ElementsAre(Field(&Letter::goods, kGiftBox)));
    Received opened = ada->ask(Packet(Ask::TakeMail).i64(left[0].id), Tell::MailTaken);
    EXPECT_LT(opened.skip(8).i16(), kGiftBox);
    EXPECT_EQ(opened.skip(2).u8(), 1);
    ada->ask(Packet(Ask::TakeMail).i64(left[0].id), Tell::MailRefused);
    EXPECT_THAT(ada.mailbox(), IsEmpty());
}

TEST(StandinAchievements, ARewardIsPaidOnceAndDailyOnesStartAfresh)
{
    Stage stage;
    Player ada(stage, "Ada");
    const auto claim = [&](int overall, int index, Tell answer) {
        return ada->ask(Packet(Ask::ClaimAchievement).i32(overall).i32(index), answer);
    };
    EXPECT_EQ(claim(1, 0, Tell::AchievementClaimed).skip(4 + 2 + 8).i32(), 110);
    EXPECT_EQ(claim(1, 0, Tell::AchievementRefused).u8(), 10);
    EXPECT_EQ(claim(0, 0, Tell::AchievementRefused).u8(), 16);

    // With this, counted() skips ten two-byte counts and reads the eleventh, at the same index 10
    // that is claimed below.
    constexpr int kUpgradesTried = 10;
    const auto counted = [&](Ask ask, Tell answer) {
        return ada->ask(Packet(ask), answer).skip(2 * kUpgradesTried).i16();
    };
    const int64_t badge = ada.reconnect().wornBadge;
    // Sent without naming an answer, so the test holds whether the upgrade succeeds or fails.
    ada->send(Packet(Ask::UpgradeBadge).i64(badge));
    EXPECT_EQ(counted(Ask::DailyAchievements, Tell::DailyAchievements), 1);
    claim(0, 10, Tell::AchievementRefused); // reached, but not one of today's
    // A full day ahead passes a change of date from any starting time. The daily count must then
    // be 0, while the overall one keeps its 1.
    stage.leap(24 * 3600);
    ada->take(Tell::NewDay);
    EXPECT_EQ(counted(Ask::DailyAchievements, Tell::DailyAchievements), 0);
    EXPECT_EQ(counted(Ask::OverallAchievements, Tell::OverallAchievements), 1);
}

TEST(StandinRankings, TheLeaguePagesInOrderToAnEmptyPage)
{
    Stage stage;
    Player ada(stage, "Ada");
    std::vector<int> pageSizes;
    int32_t rank = 0;
    int32_t lowest = INT32_MAX;
    // Four pages are asked for, and rank and lowest run on across them: the first row of page two
    // must have rank 30 and a score no higher than the last row of page one.
    for (int offset = 0; offset <= 3 * kPageSize; offset += kPageSize) {
        Received page = ada->ask(Packet(Ask::LeagueRanking).i8(0).i32(offset), Tell::LeagueRanking);
        pageSizes.push_back(page.skip(1 + 4).i16());
        for (int left = pageSizes.back(); left > 0; --left, page.skip(2 + 2 + 4 + 2)) {
            EXPECT_EQ(page.skip(8).i32(), rank++);
            page.text();
            const int32_t score = page.i32();
            EXPECT_LE(score, std::exchange(lowest, score));
        }
        EXPECT_TRUE(page.isSpent());
    }
    EXPECT_THAT(pageSizes, ElementsAre(30, 30, 15, 0));
    EXPECT_EQ(ada->ask(Packet(Ask::Ladder).i16(4), Tell::Ladder).skip(2).i16(), kPageSize);

    Received card = ada->ask(Packet(Ask::PlayerCard).i64(ada.ticket.id), Tell::PlayerCard);
    EXPECT_EQ(card.skip(1 + 1 + 8).text(), "Ada");
    EXPECT_EQ(card.skip(8 * 4 + 2).i8(), 1) << "online";
    EXPECT_TRUE(card.skip(4 * 4).isSpent());
}

TEST(StandinFriends, TwoPlayersAgreeExchangeAHeartAndPart)
{
    Stage stage;
    Player ada(stage, "Ada");
    Player bob(stage, "Bob");
    // Neither step works before its time: no heart for someone who is not a friend, and no answer
    // to a request that was not made.
    ada->ask(Packet(Ask::SendHeart).i64(bob.ticket.id), Tell::HeartRefused);
    ada->ask(Packet(Ask::AnswerFriend).i64(bob.ticket.id).i8(1), Tell::FriendAnswerRefused);
    EXPECT_EQ(ada->ask(Packet(Ask::SearchPlayer).text("bob"), Tell::PlayerFound).skip(1).i64(), bob.ticket.id);
    ada->ask(Packet(Ask::Befriend).i64(bob.ticket.id), Tell::FriendAsked);
    EXPECT_EQ(ada->ask(Packet(Ask::Befriend).i64(bob.ticket.id), Tell::FriendAskRefused).u8(), 10);
    bob->ask(Packet(Ask::AnswerFriend).i64(ada.ticket.id).i8(1), Tell::FriendAnswered);
    EXPECT_EQ(ada->take(Tell::NewFriend).i64(), bob.ticket.id);

    ada->ask(Packet(Ask::SendHeart).i64(bob.ticket.id), Tell::HeartSent);
    ada->ask(Packet(Ask::SendHeart).i64(bob.ticket.id), Tell::HeartRefused);
    // Must be taken before bob.reconnect() below, which replaces his Line and the inbox with it.
    bob->take(Tell::MailboxChanged);
    // Exactly one shows that the refused second heart left no letter of its own.
    EXPECT_THAT(bob.mailbox(), Contains(Field(&Letter::sender, "Ada")).Times(1));
    EXPECT_THAT(bob.reconnect().friends, ElementsAre("Ada"));

    ada->ask(Packet(Ask::RemoveFriend).i64(bob.ticket.id), Tell::FriendRemoved);
    EXPECT_EQ(bob->take(Tell::FriendRemoved).i64(), ada.ticket.id);
    EXPECT_THAT(bob.reconnect().friends, IsEmpty());
}

TEST(StandinFriends, ResidentsAskAgreeAndReturnHearts)
{
    Stage stage;
    Player ada(stage, "Ada");
    Received lists = ada->ask(Packet(Ask::FriendSuggestions), Tell::FriendSuggestions);
    // The reads below rest on these counts, hence ASSERT: one entry in the first list, at least
    // one in the second.
    ASSERT_EQ(lists.i16(), 1);
    lists.skip(8).text();
    ASSERT_GT(lists.skip(8).i16(), 0);
    const int64_t suggested = lists.i64();
    const std::string nickname = lists.skip(8).text();

    // A resident agrees at once: the answer is NewFriend, where asking Bob gave only FriendAsked.
    ada->ask(Packet(Ask::Befriend).i64(suggested), Tell::NewFriend);
    ada->ask(Packet(Ask::SendHeart).i64(suggested), Tell::HeartSent);
    // The returned heart comes first in the mailbox, ahead of the letters that a new player
    // already has.
    EXPECT_EQ(ada.mailbox().front().sender, nickname);
}

} // namespace
} // namespace standin
