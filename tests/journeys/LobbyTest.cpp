#include "Journey.h"
#include "Matches.h"
#include "app/Captions.h"
#include "app/tables/CommonDataList.h"
#include "framework/Deployment.h"
#include "lobby/DuelHandlers.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"
#include "standin/Servers.h"

using testing::ElementsAre;

namespace {

constexpr const char* kBox = "eJson_SmallMsgBox";

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

class LobbyCore : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        enterLobby();
    }

    // The half second lets the new balances reach the client before a test reads them.
    void setBalances(const standin::Balances& balances)
    {
        servers().setBalances(kNickname, balances);
        step(0.5);
    }

    static void queue(const std::string& message, EMessageBoxID id = EMessageBoxID::Ordinary)
    {
        MsgBoxData box = MsgBoxData::Notice(message);
        box.id = id;
        Lobby()->SetMessageBoxS(std::move(box));
    }

    /// Answers the box, which must have that message.
    void expectBox(const std::string& expected, const char* button = "ok")
    {
        EXPECT_EQ(message(), expected);
        answer(button);
    }

    void reconnect()
    {
        servers().cutGameConnections();
        tap("eJson_NetworkOut");
        waitFor("eJson_Main");
        step(1);
    }

    static std::string coins() { return textAt("eJson_Main/coin/point"); }
};

} // namespace

TEST_P(Tour, FromTheLobbyToTheSearchForAnOpponent)
{
    enterLobby();
    step(8);
    snap("lobby");
    tap("star_back");
    snap("lobby-level-detail");
    step(3);

    model().m_MyInfo.m_sInItemCnt = {0, 2, 120};
    model().m_MyInfo.m_sTicketCnt = {3, 100};
    Lobby()->RefreshInItemCnt();
    tap("eJson_Main/start");
    snap("room-choice");
    for (const char* item : {"1_item", "2_item", "3_item"})
        tap(item);
    snap("room-choice-items");

    tap("start_m");
    EXPECT_EQ(textAt("search_text"), textOf(Text::SearchingOpponent));
    snap("search");
    // The tips share one label, so each is put in by hand and drawn once; TearDown() fails the
    // test for a recorded problem.
    for (int tip = 0; tip < kTipCount; ++tip) {
        find<Label>(Driver::find("eJson_SearchUser"), "tip").text(Text::TipFirst + tip);
        game().stats(); // A tip that does not fit is recorded as a problem.
    }
    waitFor(ESceneType::Match);
}

TEST_P(Tour, TheLobbysAwardsAndQuestionsTakeTurns)
{
    enterLobby();
    Lobby()->SetLevelUpCongratulation();
    model().m_bEnterWorldLeague = model().m_bReviewAsk = model().m_bRematch = true;
    model().m_strRematchNick = "Marigold";

    step(1);
    snap("award-level-up");
    EXPECT_FALSE(shows("eJson_SpecialLeageCongPop"));
    // The level-up is gone 2.2 seconds after the start, the world league popup still stands at
    // 4.8, and by 5.4 the first question is due.
    step(1.2);
    EXPECT_FALSE(shows("level_panel"));
    snap("award-world-league");
    step(2.6);
    EXPECT_TRUE(shows("eJson_SpecialLeageCongPop"));
    step(0.6);
    snap("box-review");
    answer("yes");
    EXPECT_THAT(game().openedPages(), ElementsAre(Deployment::shared().storeAddress));
    snap("box-rematch");
    // The thanks for the review were queued behind the rematch question, so they come up once it
    // is answered.
    answer("no");
    EXPECT_TRUE(shows("ok_review"));
    snap("box-review-thanks");
    answer("ok");

    Lobby()->SetMessageBoxS(DuelInvitationBox({1, RoomClass::kHigh, "Marigold"}));
    step(0.5);
    snap("box-invitation");
}

TEST_F(LobbyCore, TheTopBarFollowsTheModel)
{
    EXPECT_EQ(textAt("eJson_Main/chip/point"), "Max");
    EXPECT_EQ(textAt("eJson_Main/chip/max"), "00:00");
    setBalances({.coins = 1234567, .dia = 42, .hearts = 4});
    EXPECT_EQ(coins(), "1,234,567");
    EXPECT_EQ(textAt("eJson_Main/gold/point"), "42");
    EXPECT_EQ(textAt("eJson_Main/chip/point"), "4");

    // Waiting for a known reading makes the rest exact: 60.5 seconds after 09:55 the clock stands
    // at 08:55, and nine more minutes take it past zero, which fills the last heart.
    waitUntil([] { return textAt("eJson_Main/chip/max") == "09:55"; });
    step(60.5);
    EXPECT_EQ(textAt("eJson_Main/chip/max"), "08:55");
    game().skipTime(9 * 60);
    step(1);
    EXPECT_EQ(textAt("eJson_Main/chip/point"), "Max");
    EXPECT_EQ(textAt("eJson_Main/chip/max"), "00:00");
}

TEST_P(Tour, TheTopBarShowsTheLargestBalancesWhole)
{
    enterLobby();
    servers().setBalances(kNickname, {.coins = 9'999'999'999, .dia = 999'999, .hearts = 4});
    step(0.5);
    for (const auto& [path, expected] :
         {std::pair{"eJson_Main/coin/point", "9,999,999,999"}, {"eJson_Main/gold/point", "999999"}}) {
        auto* label = dynamic_cast<Label*>(Driver::find(path));
        ASSERT_TRUE(label) << path;
        EXPECT_EQ(label->text(), expected);
        EXPECT_TRUE(label->block().fits()) << path;
        EXPECT_GE(label->block().fontSize(), 0.6f * label->style().fontSize) << path;
    }
    snap("top-bar-largest");
}

TEST_F(LobbyCore, TheLevelPercentageDoesNotOverflow)
{
    const auto percentAt = [](int experience) {
        model().m_MyInfo.m_nExp = experience;
        Lobby()->RefreshLvCount();
        return textAt("lv_percent");
    };
    const CommonDataList& tables = *CommonDataList::m_pInst;
    // Level 50 starts at 0 percent, and one point short of level 51 is still 99. The last value is
    // so large that multiplying it by 100 leaves the range of 32 bits.
    EXPECT_EQ(percentAt(tables.GetTotalExp(50)), "0%");
    EXPECT_EQ(percentAt(tables.GetTotalExp(51) - 1), "99%");
    EXPECT_EQ(percentAt(INT32_MAX - 1), "99%");
    EXPECT_EQ(textAt("lv_data/ex"), "MAX / MAX");
}

TEST_F(LobbyCore, TheTickerStartsAgainWithTheNewestNotices)
{
    constexpr double kLongestRun = 300;
    waitUntil(
        [] {
            model().m_listNotice = {"100%s\nsure"}; // Whatever the server has announced meanwhile.
            // The line break must turn into a space and the %s must stay as it is, as notices are
            // not format strings.
            return textAt("news_bar/inform/#1") == "100%s sure";
        },
        kLongestRun);
}

TEST_F(LobbyCore, TheArrowsPointToThePagesThatAreLeft)
{
    // Left arrow first, then right. The lobby opens on the middle of three pages, so one flick
    // left reaches one end and two flicks right the other.
    const auto arrows = [] { return std::pair(shows("next_u"), shows("next_b")); };
    flick(-1);
    EXPECT_EQ(arrows(), std::pair(false, true));
    flick(1);
    EXPECT_EQ(arrows(), std::pair(true, true));
    flick(1);
    EXPECT_EQ(arrows(), std::pair(true, false));
    EXPECT_GT(Driver::find("page_mark03")->opacity(), Driver::find("page_mark02")->opacity());
}

TEST_F(LobbyCore, TheBackKeyAsksOnceBeforeQuitting)
{
    game().key(Key::Back);
    step(0.5);
    game().key(Key::Back);
    expectBox(textOf(Text::AskQuit), "no");
    EXPECT_FALSE(shows(kBox));

    game().key(Key::Back);
    expectBox(textOf(Text::AskQuit), "yes");
    EXPECT_TRUE(game().hasEnded());
}

TEST_F(LobbyCore, TheQueueKeepsItsOrderPastWhatIsWithdrawnOrShowsNothing)
{
    // With no notice text, SetNoticePop() has nothing to show and must not hold up "second" behind
    // it.
    GmGameInfo::m_pInst->m_strNotice.clear();
    queue("shown, then withdrawn", EMessageBoxID::DuelReceived);
    queue("first");
    queue("withdrawn", EMessageBoxID::DuelSent);
    Lobby()->SetNoticePop();
    queue("second");

    // One frame puts the first message on screen. The DuelSent one is then withdrawn while it
    // waits, the DuelReceived one while it shows.
    step();
    Lobby()->RemovePopWaitMessageBoxData(EMessageBoxID::DuelSent);
    EXPECT_EQ(message(), "shown, then withdrawn");
    Lobby()->RemovePopWaitMessageBoxData(EMessageBoxID::DuelReceived);
    expectBox("first");
    expectBox("second");
    EXPECT_FALSE(shows(kBox));
}

TEST_F(LobbyCore, AReconnectLeadsToAFreshLobby)
{
    flick(1);
    tap("eJson_Main/start");
    tap("1_item");
    queue("shown");
    queue("waiting");
    reconnect();

    for (const char* gone : {"eJson_NetworkOut", "eJson_StartClassPop", "eJson_WebPopup", kBox})
        EXPECT_FALSE(shows(gone)) << gone;
    EXPECT_TRUE(shows("eJson_Rank") && shows("next_b"));
    EXPECT_EQ(coins(), "5,000");

    // Counted after one reconnect and compared after another, so that both counts are of the same
    // kind of visit.
    const int nodes = game().stats().nodes;
    reconnect();
    EXPECT_EQ(std::ranges::count(model().m_listNotice, textOf(Text::TickerWelcome)), 1);
    EXPECT_EQ(game().stats().nodes, nodes) << "a visit left something in the shared layouts";
}

TEST_F(LobbyCore, EntryItemsCostCoinsUnlessTheyAreHeld)
{
    setBalances({.coins = 900, .hearts = 5});
    model().m_MyInfo.m_sInItemCnt = {0, 0, 2};
    tap("eJson_Main/start");
    EXPECT_EQ(textAt("effect_back/effect"), textOf(Text::NoEntryItems));
    // Item 1 takes 500 of the 900 coins. The 400 left do not pay for item 2, while item 3 is held
    // and costs nothing.
    tap("1_item");
    EXPECT_EQ(coins(), "400");
    tap("2_item");
    expectBox(textOf(Text::AskGetCoins), "no");
    tap("3_item");
    EXPECT_EQ(textAt("effect_back/effect"), textOf(Text::EntryItem1) + ", " + textOf(Text::EntryItem3));
    EXPECT_EQ(coins(), "400");

    tap("eJson_StartClassPop/close");
    EXPECT_EQ(coins(), "900");
    setBalances({.coins = 499, .hearts = 5});
    // Item 1 is still chosen from before, but 499 coins fall one short of its price.
    tap("eJson_Main/start");
    EXPECT_EQ(textAt("effect_back/effect"), textOf(Text::EntryItem3)) << "what cannot be paid is dropped";
}

TEST_F(LobbyCore, TheServerChargesForTheChosenItems)
{
    tap("eJson_Main/start");
    tap("1_item");
    tap("3_item");
    tap("start_m");
    EXPECT_EQ(coins(), "4,000") << "the price stays off the counter during the search";
    waitFor(ESceneType::Match);
    // Two items at 500 each and 200 for the room: 5000 becomes 3800.
    EXPECT_EQ(servers().balances(kNickname)->coins, 5000 - 2 * 500 - 200);
}

TEST_F(LobbyCore, ARoomNeedsAHeartAndItsPriceOrATicket)
{
    setBalances({.coins = 199, .hearts = 0});
    tap("eJson_Main/start");
    tap("start_c");
    expectBox(textOf(Text::NoHearts));

    setBalances({.coins = 199, .hearts = 1});
    for (const char* room : {"start_s", "start_m", "start_t"}) {
        tap(room);
        expectBox(textOf(Text::AskGetCoins), "no");
    }
    EXPECT_FALSE(shows("start_m/t_count"));

    // The client's model alone has the seven tickets, so it lets the request through and the
    // server refuses it.
    model().m_MyInfo.m_sTicketCnt = {0, 7};
    Lobby()->RefreshTicketCount();
    EXPECT_EQ(textAt("start_t/t_count"), "7");
    tap("start_t");
    EXPECT_EQ(message(), textOf(Text::ErrorNoCoins)) << "the request goes out; the server knows of no such ticket";
}

TEST_F(LobbyCore, OnlyTheWaitForADuelTimesOut)
{
    Lobby()->ShowSearchUserPop(true);
    Lobby()->SetSearchUserPopType(GmUIMainLayer::ESearchUserType::Duel);
    // The limit lies between 14.9 and 15.1 seconds.
    step(14.9);
    EXPECT_EQ(textAt("search_text"), textOf(Text::WaitingForDuelAnswer));
    step(0.2);
    EXPECT_FALSE(shows("eJson_SearchUser"));
    expectBox(textOf(Text::DuelUnanswered));

    // Here the type is set before the popup opens, and opening it makes this an ordinary search
    // without a limit.
    Lobby()->SetSearchUserPopType(GmUIMainLayer::ESearchUserType::Duel);
    Lobby()->ShowSearchUserPop(true);
    step(20);
    EXPECT_TRUE(shows("eJson_SearchUser"));
}

TEST_F(LobbyCore, AnInvitationCountsDownAndNeedsTheEntryFee)
{
    const DuelParty challenger = {1, RoomClass::kHigh, "%s%n"};
    Lobby()->SetMessageBoxS(DuelInvitationBox(challenger));
    step(0.5);
    // Read at 0.5, 1.5 and so on up to 5.5 seconds, the box counts from 6 to 1; at 6.5 it is gone.
    // The nickname's percent signs must come out unchanged.
    for (int left = 6; left > 0; --left, step(1))
        EXPECT_EQ(message(), formatText(Text::AskAcceptDuel, challenger.nick, left));
    EXPECT_FALSE(shows(kBox));

    // The coins are too few for the fee both times, but without a heart it is the hearts that get
    // named.
    for (const auto& [hearts, refusal] : {std::pair(0, Text::NoHearts), std::pair(1, Text::AskGetCoins)}) {
        setBalances({.coins = 999, .hearts = hearts});
        Lobby()->SetMessageBoxS(DuelInvitationBox(challenger));
        answer("yes");
        expectBox(textOf(refusal), hearts == 0 ? "ok" : "no");
    }
}

TEST_F(LobbyCore, NoRematchIsOfferedThatCannotBePaid)
{
    setBalances({.coins = 5000, .dia = kDuelDiaPrice - 1, .hearts = 5});
    model().m_bRematch = true;
    step(0.5);
    EXPECT_FALSE(shows(kBox));
}

TEST_F(LobbyCore, APurchaseThatIsNotSentSaysWhy)
{
    const auto refill = [this] {
        Lobby()->SetMessageBoxS(MsgBoxData::Question("?", std::make_unique<MsgBoxEvtHandlerTransDiaToHeart>()));
        answer("yes");
    };
    refill();
    expectBox(textOf(Text::HeartsFull));
    // The hearts are still full here, so the lost connection must take precedence as the reason.
    GmNetworkManager::m_pInst->ReleaseGameSession();
    refill();
    expectBox(textOf(Text::NotConnected));
}

TEST_F(LobbyCore, ALevelUpIsCelebratedAndRefillsTheHearts)
{
    // One point short of level 2, so what the match brings must lift the account over the line,
    // and two hearts leave room for the refill to show.
    setBalances({.coins = 0, .hearts = 2, .experience = CommonDataList::m_pInst->GetTotalExp(2) - 1});
    startMatch(game());
    playToResult(game());
    leaveResult();
    waitFor("level_panel");
    step(1);
    EXPECT_EQ(textAt("star_back/lv"), "2");
    EXPECT_EQ(textAt("eJson_Main/chip/point"), "Max");
}
