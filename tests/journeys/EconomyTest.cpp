#include "Journey.h"
#include "Shortcuts.h"
#include "app/Captions.h"
#include "app/services/LocalConfigData.h"
#include "app/tables/CommonDataList.h"
#include "engine/audio/Audio.h"
#include "engine/core/UserDefaults.h"
#include "framework/text/Common.h"
#include "platform/GPGSManager.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"
#include "standin/Servers.h"

namespace {

using standin::Balances;

const std::string kCoinShop = "eJson_ShopCoinPop/";
const std::string kHeartShop = "eJson_ShopHeartPop/";
const std::string kMailbox = "eJson_Message/";
const std::string kGifts = kMailbox + "gift/message";
const std::string kHearts = kMailbox + "chip/message";
const std::string kAchievements = "eJson_Archivement/";
const std::string kList = kAchievements + "game_list";
const std::string kSettings = "eJson_Setting/";
const std::string kCoupon = "eJson_CouponEnter/";

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

class Economy : public Journey {
protected:
    // Reads the account of kNickname whoever is signed in, and value() throws if the server has
    // none, so the lobby must have been entered under that name before.
    Balances held() { return servers().balances(kNickname).value(); }

    // The step gives the new balances time to reach the client, whose labels and checks would
    // otherwise still use the old ones.
    void give(const Balances& balances)
    {
        servers().setBalances(kNickname, balances);
        step(1);
    }

    void expectTopBarToMatchServer()
    {
        const Balances server = held();
        // Equality is meant: with a cap of 5, five hearts read "Max", but 200 hearts are above the
        // cap and read "200".
        const bool full = server.hearts == GmGameInfo::m_pInst->m_sHeartCap;
        EXPECT_EQ(textAt("eJson_Main/coin/point"), Common::FormatComma(server.coins));
        EXPECT_EQ(textAt("eJson_Main/gold/point"), std::to_string(server.dia));
        EXPECT_EQ(textAt("eJson_Main/chip/point"), full ? "Max" : std::to_string(server.hearts));
    }

    void expectMessage(const std::string& expected, std::string_view button = "ok")
    {
        // The text is read before the button is tapped, because the tap closes the box.
        EXPECT_EQ(message(), expected);
        answer(button);
    }

    void enterCoupon(std::string_view code)
    {
        tap(kSettings + "coupon");
        game().type(code);
        tap(kCoupon + "change");
    }

    // Lists add rows as their end comes near, so one fling is not enough; the two seconds after it
    // let the list come to rest and grow.
    void scrollToBottom()
    {
        for (int fling = 0; fling < 4; ++fling) {
            game().drag({360, 200}, {360, 850}, 0.1);
            step(2);
        }
    }
};

} // namespace

TEST_P(Tour, Shops)
{
    enterLobby();
    servers().setBalances(kNickname, {.coins = 500, .dia = 260, .hearts = 2});
    tap("eJson_Main/coin/plus");
    snap("shop-coins");
    tap(kCoinShop + "e");
    snap("shop-coins-question");
    answer("no");
    tap(kCoinShop + "close");

    tap("eJson_Main/chip/plus");
    snap("shop-hearts");
    tap(kHeartShop + "b");
    snap("shop-hearts-question");
    answer("yes");
    answer("ok");
    tap("eJson_Main/chip/plus");
    snap("shop-hearts-bought");
}

TEST_P(Tour, Mailbox)
{
    enterLobby();
    tap("mail");
    snap("mailbox-gifts");
    tap(kMailbox + "gift");
    snap("mailbox-hearts");
    tap(kMailbox + "chip/all_gat");
    snap("mailbox-empty");
}

TEST_P(Tour, Achievements)
{
    enterLobby();
    servers().setBalances(kNickname, {.coins = 5000, .dia = 100, .hearts = 5, .experience = 20000});
    tap("achievement");
    closeWhateverOpens(); // The titles that the level has earned.
    snap("achievements-daily");
    tap(kAchievements + "day/02");
    tap(kList + "/#0/accept");
    answer("ok");
    snap("achievements-all-time");

    // Every row's words must fit.
    for (int fling = 0; fling < 8; ++fling) {
        game().drag({360, 200}, {360, 850}, 0.5);
        step(1);
        game().stats();
    }
    snap("achievements-end");
}

TEST_P(Tour, Settings)
{
    enterLobby();
    tap("eJson_Rank/setting");
    tap(kSettings + "vibration/on_off");
    snap("settings");
    tap(kSettings + "g_login");
    answer("ok");
    snap("settings-signed-in");
    tap(kSettings + "coupon");
    snap("coupon");
}

TEST_F(Economy, EveryCoinPackPaysWhatItShows)
{
    enterLobby();
    give({.coins = 0, .dia = 150, .hearts = 5});
    tap("eJson_Main/coin/plus");
    // Amount and price are read from the row's own labels, so the test fails when label and server
    // disagree. Ending at 0 also means that the five prices add up to the 150 diamonds given.
    for (const char* row : {"e", "d", "c", "b", "a"}) { // The last costs exactly what is left.
        const int coins = std::stoi(textAt(kCoinShop + row + "/monry"));
        const int price = std::stoi(textAt(kCoinShop + row + "/f_number"));
        const Balances before = held();
        tap(kCoinShop + row);
        expectMessage(formatText(Text::AskBuyCoins, coins, price), "yes");
        EXPECT_EQ(held().coins, before.coins + coins) << row;
        EXPECT_EQ(held().dia, before.dia - price) << row;
        expectTopBarToMatchServer();
    }
    EXPECT_EQ(held().dia, 0);
}

TEST_F(Economy, HeartsAreRefilledAndTheCapIsRaisedOncePerOffer)
{
    enterLobby();
    // The refill takes 10 of the 910 diamonds, and the three raises must use up the remaining 900
    // exactly.
    give({.dia = 910, .hearts = 1});
    tap("eJson_Main/chip/plus");
    tap(kHeartShop + "a");
    expectMessage(textOf(Text::AskRefillHearts), "yes");
    EXPECT_EQ(held(), (Balances{.dia = 900, .hearts = 5}));
    expectTopBarToMatchServer();
    tap(kHeartShop + "a");
    expectMessage(textOf(Text::HeartsFull));

    // The rows go by rising cap, 15, 20 and 40, which is not their order by letter.
    for (const auto& [row, cap] : {std::pair{"c", 15}, {"b", 20}, {"d", 40}}) {
        EXPECT_FALSE(shows(kHeartShop + row + "/complete"));
        tap(kHeartShop + row);
        answer("yes");
        EXPECT_FALSE(shows(kHeartShop + "box"));
        expectMessage(formatText(Text::HeartCapRaised, cap));
        expectTopBarToMatchServer();
        // Buying has closed the shop, so it is opened again to see that the row is now marked
        // complete and that tapping it asks nothing.
        tap("eJson_Main/chip/plus");
        tap(kHeartShop + row + "/complete");
        EXPECT_FALSE(shows("eJson_SmallMsgBox")) << row;
    }
    EXPECT_EQ(held().dia, 0);
}

TEST_F(Economy, RaisingTheCapStartsTheHeartTimer)
{
    enterLobby();
    const int64_t now = model().GetCurrentServerTime();
    receive(Answer::ReqRechargeAbleHeartCntSucc, packet(int32_t{0}, int16_t{10}, int64_t{1}, int32_t{5}, now));
    // One second more than the interval carries the clock past the moment when the heart is due,
    // and the counter goes to 6.
    game().skipTime(GmGameInfo::m_pInst->m_nHeartRegenSec + 1);
    step(1);
    EXPECT_EQ(textAt("eJson_Main/chip/point"), "6");
}

TEST_F(Economy, TooFewDiamondsBuyNothing)
{
    enterLobby();
    // Nine diamonds are one short of the 10 that a refill costs.
    const Balances poor = {.coins = 7, .dia = 9, .hearts = 1};
    give(poor);
    for (const auto& [counter, row] :
         {std::pair{"coin", kCoinShop + "a"}, {"chip", kHeartShop + "a"}, {"chip", kHeartShop + "b"}}) {
        tap(std::string("eJson_Main/") + counter + "/plus");
        tap(row);
        expectMessage(textOf(Text::NeedDiamonds), "yes");
        // Agreeing to get diamonds leaves the shop, which is why the next round starts from the
        // top bar again.
        EXPECT_FALSE(shows(row)) << row;
    }

    // The server has the last word on diamonds that the client only believes in.
    model().m_MyInfo.m_nDia = 1000;
    tap("eJson_Main/coin/plus");
    tap(kCoinShop + "a");
    answer("yes");
    expectMessage(textOf(Text::ErrorNoDiamonds));
    EXPECT_EQ(held(), poor);
}

TEST_F(Economy, GiftsAreTakenSinglyOrByPanel)
{
    enterLobby();
    tap("mail");
    const Balances before = held();
    ASSERT_EQ(rowCount(kGifts), 5U);
    // Remembered to show that the rows below move up: the second gift must be the first once the
    // diamonds are taken.
    const std::string second = textAt(kGifts + "/#1/content");
    tap(kGifts + "/#0/gat");
    EXPECT_EQ(held().dia, before.dia + 20);
    expectTopBarToMatchServer();
    EXPECT_EQ(rowCount(kGifts), 4U);
    EXPECT_EQ(textAt(kGifts + "/#0/content"), second);

    // Four gifts are left here. Coins, tickets and items are taken together, while the gift box
    // has to be opened by itself.
    tap(kMailbox + "gift/all_gat");
    EXPECT_EQ(held().coins, before.coins + 1000);
    EXPECT_EQ(model().m_MyInfo.m_sTicketCnt[0], 3);
    EXPECT_EQ(model().m_MyInfo.m_sInItemCnt[0], 2);
    EXPECT_EQ(rowCount(kGifts), 1U) << "the gift box stays";
    // The badge counts both panels: the gift box and the one mail with a heart.
    EXPECT_EQ(textAt("mail/count"), "2");

    // The button switches panels, so this tap leaves the gifts and shows the hearts.
    tap(kMailbox + "gift");
    ASSERT_EQ(rowCount(kHearts), 1U) << "the other panel keeps its mail";
    tap(kHearts + "/#0/gat");
    EXPECT_EQ(held().hearts, before.hearts + 1);
    expectTopBarToMatchServer();
    EXPECT_TRUE(shows(kMailbox + "chip/empty"));

    // The mailbox was closed on the hearts panel and must still open on the gifts.
    tap(kMailbox + "close");
    tap("mail");
    EXPECT_TRUE(shows(kGifts));
    EXPECT_FALSE(shows(kHearts));
}

TEST_F(Economy, OfMoreGiftsThanARequestHoldsTheFirstAreTaken)
{
    enterLobby();
    const Balances before = held();
    // That makes the diamonds the 255th gift, and puts the coins beyond.
    model().m_listKeep.insert(model().m_listKeep.begin(), 254, DBKeepTable{.m_llKeepId = kNoId});
    tap("mail");
    tap(kMailbox + "gift/all_gat");
    EXPECT_EQ(held().dia, before.dia + 20);
    EXPECT_EQ(held().coins, before.coins);
    // The 254 blanks and the diamonds have gone, 255 in all, which leaves four of the five real
    // gifts.
    EXPECT_EQ(rowCount(kGifts), 4U);
}

TEST_F(Economy, AGiftBoxKeepsItsSecretUntilItOpens)
{
    enterLobby();
    tap("mail");
    tap(kMailbox + "gift/all_gat");
    tap(kGifts + "/#0/gat");
    tap("eJson_GetGiftPop/ok");
    EXPECT_EQ(rowCount(kGifts), 0U);
    expectTopBarToMatchServer();

    const std::string coins = textAt("eJson_Main/coin/point");
    receive(Answer::ReqUseKeepSucc, packet(int64_t{1}, KeepKind::kCoin, int16_t{300}, uint8_t{1}, int64_t{777}));
    // The answer already carries the new total of 777, but showing it now would give away the
    // content. The label may change once the box has opened and named the 300 coins.
    EXPECT_EQ(textAt("eJson_Main/coin/point"), coins);
    ASSERT_TRUE(waitFor("eJson_GetGiftPop/ok"));
    EXPECT_EQ(textAt("f_item_name_number"), "Coins ×300");
    EXPECT_EQ(textAt("eJson_Main/coin/point"), "777");
}

TEST_F(Economy, UnknownKindsChangeNoBalance)
{
    enterLobby();
    tap("mail");
    // None of these kinds is known to the client, so the 99 must not turn up in any counter.
    for (const int16_t kind : {-1, 9, 13})
        receive(Answer::ReqUseKeepSucc, packet(int64_t{-1}, kind, int16_t{5}, uint8_t{0}, int64_t{99}));
    receive(Answer::ReqAwardSucc, packet(uint8_t{2}, uint8_t{99}));
    // The notice repeats the model's own sums, so it cannot hide a mistake: had one of the answers
    // above changed them, the wrong sum would go to the label and differ from the server's.
    receive(Answer::NoticeUserSimpleInfo, packet(model().m_MyInfo.m_nDia, model().m_MyInfo.m_llCoin));
    expectTopBarToMatchServer();
}

TEST_F(Economy, AwardsAndRefusalsReachThePlayer)
{
    enterLobby();
    // The award carries the new number of hearts, not an addition, and it may lie above the cap.
    receive(Answer::ReqAwardSucc, packet(AwardKind::kLevelUp, uint8_t{200}));
    EXPECT_EQ(textAt("eJson_Main/chip/point"), "200");
    receive(Answer::ReqAwardSucc, packet(AwardKind::kReview));
    // The answer was not asked for, so the server paid nothing and its diamonds are 10 behind the
    // label.
    EXPECT_EQ(textAt("eJson_Main/gold/point"), std::to_string(held().dia + 10));
    EXPECT_TRUE(waitFor("ok_review"));
    answer("ok");

    const std::tuple<Answer, uint8_t, Text> refusals[] = {
        {Answer::ReqChargeHeartByDiamondFail, 2, Text::ErrorRefused},
        {Answer::ReqRechargeAbleHeartCntFail, 0, Text::HeartCapNotRaised},
        {Answer::ReqArchiveRewardFail, 10, Text::AchievementAlreadyClaimed},
        {Answer::ReqArchiveRewardFail, 16, Text::AchievementClaimFailed},
    };
    // The last two rows share an answer and differ by code, 10 for a claim made before and 16 for
    // one that failed.
    for (const auto& [refusal, code, text] : refusals) {
        receive(refusal, packet(code));
        expectMessage(textOf(text));
    }
}

TEST_F(Economy, AnAchievementIsClaimedOnce)
{
    enterLobby();
    EXPECT_FALSE(shows(kList)) << "the lists that come with the sign-in open nothing";
    EXPECT_EQ(textAt("achievement/new/count"), "1");
    tap("achievement");
    EXPECT_EQ(rowCount(kList), model().m_vecDayArchiveIds.size());
    EXPECT_FALSE(shows(kList + "/#0/accept"));

    tap(kAchievements + "day/02");
    // Kept for the check after the restart: a claimed row holds its place while the list is open
    // and goes to the end when the list is next built.
    const std::string name = textAt(kList + "/#0/name");
    const int dia = held().dia;
    tap(kList + "/#0/accept");
    expectMessage(textOf(Text::AchievementFirstClaimed));
    EXPECT_EQ(held().dia, dia + 10);
    expectTopBarToMatchServer();
    EXPECT_FALSE(shows("achievement/new"));
    EXPECT_EQ(textAt(kList + "/#0/accept/f_ok"), textOf(Text::Done));
    // The button is still there after the claim, but a second tap must neither pay nor open a box.
    tap(kList + "/#0/accept");
    EXPECT_FALSE(shows("eJson_SmallMsgBox"));

    game().restart();
    ASSERT_TRUE(waitFor(ESceneType::Lobby));
    tap("eJson_WebPopup/close");
    tap("achievement");
    tap(kAchievements + "day/02");
    // Rows come in pages, so the last one loaded is the last of the list only after scrolling
    // down.
    scrollToBottom();
    EXPECT_EQ(textAt(kList + "/#" + std::to_string(rowCount(kList) - 1) + "/name"), name) << "claimed ones come last";
}

TEST_F(Economy, AllTimeAchievementsComeInPagesWithTheClaimableFirst)
{
    enterLobby();
    tap("achievement");
    tap(kAchievements + "day/02");
    // This makes the last achievement claimable in the client's data alone. Going to the other tab
    // and back sorts the list anew, and it comes second because one other is claimable from the
    // start.
    ArchivementData& last = CommonDataList::m_pInst->m_vecAllArchivement.back();
    last.currentCount = last.maxcnt;
    tap(kAchievements + "fixed");
    tap(kAchievements + "day/02");
    EXPECT_EQ(textAt(kList + "/#1/name"), last.title);
    // The first page holds 30 rows, and scrolling brings the rest until the whole table is shown.
    EXPECT_EQ(rowCount(kList), 30U);
    scrollToBottom();
    scrollToBottom();
    EXPECT_EQ(rowCount(kList), CommonDataList::m_pInst->m_vecAllArchivement.size());

    // Of these three ids just 2 belongs to an achievement. The others must be skipped, neither
    // read out of range nor shown as empty rows, which leaves one row.
    model().m_vecDayArchiveIds = {-1, 2, 1000};
    tap(kAchievements + "fixed");
    scrollToBottom();
    EXPECT_EQ(rowCount(kList), 1U);
    tap(kAchievements + "day/02");
    EXPECT_EQ(rowCount(kList), 30U);

    // The day's change makes the open list out of date, so it closes.
    receive(Answer::NoticeResetDayArchive, packet());
    EXPECT_FALSE(shows(kList));
}

TEST_F(Economy, ACouponPaysOnce)
{
    enterLobby();
    const Balances before = held();
    tap("eJson_Rank/setting");
    enterCoupon("X");
    expectMessage(textOf(Text::BadLength));
    // A code of one letter fails the length check and leaves the entry box open, so it is closed
    // here before the settings can be tapped again. Two letters pass the check and are refused as
    // unknown.
    tap(kCoupon + "close");
    enterCoupon("XY");
    expectMessage(textOf(Text::CouponInvalid));
    EXPECT_EQ(held(), before);

    enterCoupon(standin::kSampleCoupon);
    expectMessage(textOf(Text::CouponRedeemed));
    enterCoupon(standin::kSampleCoupon);
    expectMessage(textOf(Text::CouponUsed));
    EXPECT_EQ(held().coins, before.coins + 5000);
    expectTopBarToMatchServer();
}

TEST_F(Economy, OptionsAndLanguageHoldAtTheNextStart)
{
    enterLobby();
    tap("eJson_Rank/setting");
    // Music is on at first, so three taps turn it off, on and off again. It stays off for the
    // check after the restart.
    for (const bool playing : {false, true, false}) {
        tap(kSettings + "bgm/on_off");
        EXPECT_EQ(Audio::shared().isMusicPlaying(), playing);
    }
    tap(kSettings + "sori/on_off");
    tap(kSettings + "korea");
    expectMessage(textOf(Text::LanguageChanged));
    // The new language is stored but takes effect at the next start, so the open settings keep
    // their English title.
    EXPECT_EQ(textAt(kSettings + "f_title"), "Settings");

    game().restart(); // With the settings still open.
    ASSERT_TRUE(waitFor(ESceneType::Lobby));
    // Empties the record of sounds, so that the check at the end covers just the taps made from
    // here on.
    Audio::shared().takePlayed();
    tap("eJson_WebPopup/close");
    tap("eJson_Rank/setting");
    EXPECT_EQ(textAt(kSettings + "f_title"), "설정");
    EXPECT_TRUE(shows(kSettings + "bgm/f_off") && shows(kSettings + "sori/f_off") &&
                shows(kSettings + "vibration/f_on"));
    EXPECT_FALSE(Audio::shared().isMusicPlaying());
    EXPECT_THAT(Audio::shared().takePlayed(), testing::IsEmpty());
}

TEST_F(Economy, PlayGamesLinksAnAccountAndLeadsBackToIt)
{
    enterLobby();
    tap("eJson_Rank/setting");
    tap(kSettings + "g_login");
    expectMessage(textOf(Text::PlayGamesLinked));
    EXPECT_EQ(textAt(kSettings + "f_logincheck"), textOf(Text::PlayGamesSignedIn));
    // The id shown is made of the first four characters of the Play Games id, a dash and the user
    // id.
    EXPECT_EQ(textAt(kSettings + "user_id"),
              GPGSManager::FetchPlayerId().substr(0, 4) + '-' + std::to_string(model().m_MyInfo.m_llUserId));
    // These unusual balances mark the first account, so that the top bar can prove at the end that
    // it is back.
    give({.coins = 4242, .dia = 7, .hearts = 5});

    // The same player, on a new installation.
    GPGSManager::SignOut();
    // Without its stored key the client cannot return to the first account and has to register a
    // new one. The flush writes this out before the restart reads it.
    UserDefaults::shared().setString(GmLoginSelect::kAccountKey, "");
    UserDefaults::shared().flush();
    game().restart();
    enterLobby("Second");
    tap("eJson_Rank/setting");
    tap(kSettings + "g_login");
    expectMessage(formatText(Text::AskSwitchAccount, 1, kNickname), "no");
    // Declining must also undo the sign-in to Play Games, or the client would be linked to an
    // account that it does not play.
    EXPECT_FALSE(GPGSManager::isSignedIn);
    EXPECT_EQ(model().m_MyInfo.m_strNick, "Second");

    tap(kSettings + "g_login");
    answer("yes");
    // The nickname is awaited first because the game is still in the old lobby, and a wait for the
    // scene alone could end before the switch has begun.
    ASSERT_TRUE(waitUntil([] { return model().m_MyInfo.m_strNick == kNickname; }));
    ASSERT_TRUE(waitFor(ESceneType::Lobby));
    step(1);
    // The helper reads the balances of kNickname, so this compares the labels with the first
    // account and not with "Second".
    expectTopBarToMatchServer();
    EXPECT_FALSE(shows(kList));
}
