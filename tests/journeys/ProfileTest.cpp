#include "Journey.h"
#include "Shortcuts.h"
#include "app/Captions.h"
#include "app/tables/CommonDataList.h"
#include "framework/text/Common.h"
#include "framework/text/Format.h"
#include "lobby/Regions.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "standin/Servers.h"

namespace {

const std::string kMe = "eJson_UserInfo/";
const std::string kBadges = "eJson_Badgebuy/";
const std::string kUpgrade = "eJson_BadgeUpgradeGet/";
const std::string kManagers = "eJson_ManagerPop/";
const std::string kRename = "eJson_ChangeNick/";
const std::string kSkins = "eJson_SkinChangePop/";
const std::string kTitles = "eJson_Appellationlist/";
const std::string kBox = "eJson_SmallMsgBox/";

// Kinds count from 0, while the names of the slots on the page count from 1.
constexpr int kSprout = 0, kFlame = 1, kWave = 2, kClover = 3, kMoon = 4, kDragon = 7;

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

const CommonDataList& tables()
{
    return *CommonDataList::m_pInst;
}

// badgeSlot(kFlame), for example, gives "eJson_Badgebuy/2b_back".
std::string badgeSlot(int kind)
{
    return kBadges + format("%db_back", kind + 1);
}

// Shifted by one in the same way: managerSlot(2) gives "eJson_ManagerPop/3m_back".
std::string managerSlot(int kind)
{
    return kManagers + format("%dm_back", kind + 1);
}

// Changes the balances on the server. All four values are written together, so the present
// experience is passed back in to keep it.
void setFunds(Driver& game, int64_t coins, int32_t dia)
{
    ASSERT_TRUE(game.servers()->setBalances(model().m_MyInfo.m_strNick, {coins, dia, 5, model().m_MyInfo.m_nExp}));
    game.step(0.1);
}

/// Both the server and the top bar hold that much.
void expectFunds(Driver& game, int64_t coins, int32_t dia)
{
    const auto shown = [](const char* path) { return Handle(dynamic_cast<Label*>(Driver::find(path))).text(); };
    // A nickname the server does not know gives default balances, so the test fails in the
    // comparison and does not read an empty optional.
    const standin::Balances held = game.servers()->balances(model().m_MyInfo.m_strNick).value_or(standin::Balances());
    EXPECT_EQ(std::pair(held.coins, held.dia), std::pair(coins, dia));
    EXPECT_EQ(shown("eJson_Main/coin/point"), Common::FormatComma(coins));
    EXPECT_EQ(shown("eJson_Main/gold/point"), std::to_string(dia));
}

} // namespace

TEST_P(Tour, BadgesAreBoughtUpgradedRerolledAndWorn)
{
    enterLobby();
    flick(1);
    snap("badges-first");
    tap(badgeSlot(kWave));
    EXPECT_FALSE(shows(kBadges + "buy"));
    snap("badges-not-for-sale");

    tap(badgeSlot(kClover));
    snap("badges-for-sale");
    tap(kBadges + "buy");
    EXPECT_EQ(message(), formatText(Text::AskBuyBadgeForDiamonds, 30));
    answer("yes");
    tap(badgeSlot(kFlame));
    tap(kBadges + "buy");
    answer("yes");
    // From 5000 coins and 100 diamonds, the clover took 30 diamonds and the flame 2000 coins. The
    // upgrade below takes another 400 coins and the new draw 500, which leaves 2100.
    expectFunds(game(), 3000, 70);
    EXPECT_EQ(textAt(badgeSlot(kFlame) + "/f_state"), textOf(Text::InUse));

    tap(kBadges + "lvup");
    answer("yes");
    step(0.9);
    // The answer has come but the upgrade is still being played out, so the page must keep the old
    // level until that is done.
    EXPECT_EQ(textAt(kBadges + "back_lv/f_lv"), "Lv0") << "the page gives the outcome away";
    snap("badges-upgrading");
    waitFor(kUpgrade + "f_success");
    step(1.1);
    snap("badges-upgraded");
    waitUntil([] { return !shows(kUpgrade + "badge_point"); });
    expectFunds(game(), 2600, 70);

    const auto drawnFirst = model().FindItemBadgeByType(kFlame)->m_sOption;
    tap(kBadges + "all_reset");
    answer("yes");
    const auto drawnAgain = model().FindItemBadgeByType(kFlame)->m_sOption;
    EXPECT_NE(drawnAgain, drawnFirst);
    expectFunds(game(), 2100, 70);
    snap("badges-collection");
    // The clover is already owned, so the tap wears it in place of the flame. The states after the
    // return check exactly this.
    tap(badgeSlot(kClover));

    // From here on, everything is read from pages opened anew.
    returnToLobby();
    flick(1);
    expectFunds(game(), 2100, 70);
    EXPECT_EQ(textAt(badgeSlot(kClover) + "/f_state"), textOf(Text::InUse));
    EXPECT_EQ(textAt(badgeSlot(kFlame) + "/f_state"), textOf(Text::Owned));
    tap(badgeSlot(kFlame));
    EXPECT_EQ(textAt(kBadges + "back_lv/f_lv"), "Lv1");
    EXPECT_EQ(textAt(kBadges + "1list/stat"), tables().GetBadgeAbility(drawnAgain[0])->disc);
    EXPECT_TRUE(shows(kBadges + "1list/abilitys") && shows(kBadges + "3list/lock") && shows(kBadges + "4list/no"));
}

TEST_P(Tour, SkinIsChosenAndTakenOff)
{
    enterLobby();
    flick(1);
    tap(kBadges + "skin");
    // Two skins, 0 and 1, are listed as owned. The page has had its list already, so this one must
    // replace the rows and not add to them.
    receive(Answer::ReqMySkinListSucc, packet(int16_t{2}, int16_t{0}, int16_t{1}));
    EXPECT_EQ(rowCount(kSkins + "list_skin"), tables().m_vecSkin.size()) << "a second answer doubled the rows";
    tap(kSkins + "list_skin/#1");
    snap("skins");
    tap(kSkins + "list_skin/#3"); // Not mine, so the choice stays.
    tap(kSkins + "ok");

    returnToLobby();
    EXPECT_EQ(model().m_MyInfo.m_sSkin, 1);
    flick(1);
    tap(kBadges + "skin");
    EXPECT_TRUE(shows(kSkins + "list_skin/#1/install"));
    // Choosing the skin that is already worn takes it off, hence kNoSkin below.
    tap(kSkins + "list_skin/#1");
    tap(kSkins + "ok");
    EXPECT_EQ(model().m_MyInfo.m_sSkin, kNoSkin);
}

TEST_P(Tour, ManagerIsHiredAndChanged)
{
    enterLobby();
    flick(-1);
    snap("profile");
    tap(kMe + "panel_back/change");
    EXPECT_FALSE(shows(kManagers + "gat"));
    tap(managerSlot(2));
    snap("managers-for-hire");
    tap(kManagers + "gat");
    answer("yes");
    // The hire costs 30 of the 100 diamonds and no coins.
    expectFunds(game(), 5000, 70);
    EXPECT_EQ(textAt(managerSlot(2) + "/condition"), textOf(Text::InUse));
    snap("managers-hired");
    // Looks at the lobby behind the popup, which must follow the change without being opened
    // again.
    EXPECT_FALSE(find(Lobby(), "all_select/user_data/1m").isVisible()) << "my row still shows the first manager";

    returnToLobby();
    flick(-1);
    EXPECT_EQ(textAt(kMe + "panel_back/name"), tables().GetManagerInfoJsonData(2)->name);
    EXPECT_TRUE(shows(kMe + "char_2") && !shows(kMe + "char_0"));
    tap(kMe + "panel_back/change");
    // The first manager is still owned, so going back to him needs no question and costs nothing,
    // as the unchanged funds show.
    tap(managerSlot(0));
    tap(kManagers + "close");
    EXPECT_TRUE(shows(kMe + "char_0") && !shows(kMe + "char_2"));
    expectFunds(game(), 5000, 70);
}

TEST_P(Tour, PlayerIsRenamedAndWearsAnotherTitle)
{
    enterLobby();
    flick(-1);
    tap(kMe + "nickname/change");
    snap("rename");
    // Mixes Korean, Japanese and Chinese characters, so the name must survive the trip to the
    // server and back as multibyte text.
    game().type("돌돌이の名人");
    tap(kRename + "change");
    snap("rename-confirm");
    tap(kRename + "ok");
    EXPECT_EQ(textAt(kMe + "nickname/name"), "돌돌이の名人");
    EXPECT_EQ(find<Label>(Lobby(), "friend_select/user_data/nic").text(), "돌돌이の名人");
    // The new name costs 5 diamonds: 100 become 95.
    expectFunds(game(), 5000, 95);

    const int32_t experience = tables().GetTotalExp(50);
    // Addressed by the new name, so this also depends on the server having taken the change of
    // name.
    servers().setBalances("돌돌이の名人", {5000, 95, 5, experience});
    SendWhenConnected(&GmClientSelect::ReqKeep); // The server weighs up titles after every request.
    waitFor(kBox + "yes");
    step(0.3);
    snap("title-new");
    returnToLobby();
    flick(-1);
    EXPECT_EQ(textAt(kMe + "nickname/name"), "돌돌이の名人");
    tap(kMe + "appellation/change");
    // The next tap needs a second row, so the test stops here if there is none.
    ASSERT_GT(rowCount(kTitles + "list"), 1u);
    tap(kTitles + "list/#1");
    const std::string title = textAt(kTitles + "list/#1/name");
    snap("titles");
    tap(kTitles + "close");
    EXPECT_EQ(textAt(kMe + "appellation/name"), title);

    returnToLobby();
    flick(-1);
    EXPECT_EQ(textAt(kMe + "appellation/name"), title);
}

TEST_F(Journey, WhatIsTooDearIsRefusedAndSpendsNothing)
{
    enterLobby();
    // Taps, compares the message and closes the box. It takes "no" wherever that is offered, so a
    // question that does come up never turns into a purchase.
    const auto expectBox = [this](const std::string& button, const std::string& text) {
        tap(button);
        EXPECT_EQ(message(), text) << button;
        answer(shows(kBox + "no") ? "no" : "ok");
    };
    const std::string& needCoins = textOf(Text::AskGetCoins);
    const std::string& needDia = textOf(Text::NeedDiamonds);

    flick(1);
    // With this many coins the price cannot be the reason, so the level must be what refuses the
    // badge.
    setFunds(game(), 1'000'000, 30);
    tap(badgeSlot(kMoon));
    expectBox(kBadges + "buy", textOf(Text::BadgeLevelTooLow));
    // Exactly the price of the upgrade, which is enough to be asked. One coin less, below, must
    // lead to the other message.
    setFunds(game(), 400, 30);
    tap(badgeSlot(kSprout));
    expectBox(kBadges + "lvup", formatText(Text::AskUpgradeBadge, 400));
    setFunds(game(), 399, 29);
    expectBox(kBadges + "lvup", needCoins);
    // Too little for everything that follows: a new draw costs 500 coins, the flame 2000, and a
    // new name 5 diamonds, just one more than there are.
    setFunds(game(), 299, 4);
    expectBox(kBadges + "all_reset", needCoins);
    tap(badgeSlot(kFlame));
    expectBox(kBadges + "buy", needCoins);
    tap(badgeSlot(kDragon));
    expectBox(kBadges + "buy", needDia);

    // The first flick leads from the badges back to the lobby's middle page, the second on to the
    // profile.
    flick(-1);
    flick(-1);
    tap(kMe + "panel_back/change");
    tap(managerSlot(1));
    expectBox(kManagers + "gat", needDia);
    tap(kManagers + "close");
    tap(kMe + "score/reset");
    // Here the question comes before the refusal, so it has to be answered with "yes" to reach the
    // second box.
    answer("yes");
    EXPECT_FALSE(message().empty());
    answer("ok");
    tap(kMe + "nickname/change");
    game().type("Newname");
    expectBox(kRename + "change", needDia);
    expectFunds(game(), 299, 4);
}

TEST_P(Tour, NextVisitFindsAnInterruptedUpgradeClosedAndAMasteredBadgeDone)
{
    enterLobby();
    flick(1);
    // A copy, so the id used below does not depend on what the answer does to the model's own
    // entry.
    const DBItemBadge sprout = *model().FindItemBadgeByType(kSprout);
    const auto topLevel = static_cast<int16_t>(tables().GetBadgeInfo(kSprout)->maxlv);
    // Reports success with the highest level and an unchanged 5000 coins.
    receive(Answer::ReqUpgradeBadgeSucc, packet(uint8_t{1}, sprout.m_llId, topLevel, int64_t{5000}));
    step(1.2);
    // Leaves while the upgrade is still being shown. The popup must not be there when the lobby
    // opens again.
    GmSceneManager::m_pInst->ChangeScene(ESceneType::ReconnectLogo);
    step();
    GmSceneManager::m_pInst->ChangeScene(ESceneType::Lobby);
    step(0.5);
    EXPECT_FALSE(shows(kUpgrade + "badge_point"));

    flick(1);
    EXPECT_EQ(textAt(kBadges + "lvup/price"), textOf(Text::Done));
    // A mastered badge has nothing left to buy, so the tap must not open a question.
    tap(kBadges + "lvup");
    EXPECT_FALSE(shows(kBox + "box"));
    snap("badges-mastered");
}

TEST_F(Journey, BadNicknamesEachGetTheirOwnBox)
{
    enterLobby();
    flick(-1);
    // One name is too short, one holds a character that is not allowed and one is already in use.
    // The popup is opened afresh for each, so no text carries over.
    const std::pair<const char*, Text> cases[] = {
        {"A", Text::BadLength}, {"O'Neil", Text::NicknameNotAllowed}, {"Marigold", Text::NicknameTaken}};
    for (const auto& [nick, fault] : cases) {
        tap(kMe + "nickname/change");
        game().type(nick);
        tap(kRename + "change");
        EXPECT_EQ(message(), textOf(fault)) << nick;
        answer("ok");
        tap(kRename + "close");
    }
    tap(kMe + "nickname/change");
    // Fourteen syllables and one letter. The limit counts glyphs and not bytes, since in UTF-8 the
    // fourteen syllables alone take 42 bytes.
    game().type("가나다라마바사아자차카타파하A");
    EXPECT_EQ(textAt(kRename + "name"), "가나다라마바사아자차카타파하") << "a fifteenth glyph is refused";
    tap(kRename + "close");
    tap(kMe + "nickname/change");
    // Exactly fourteen characters, so the name is accepted and the test gets as far as the
    // confirmation, where it says no.
    game().type("Second thought");
    tap(kRename + "change");
    tap(kRename + "no");
    EXPECT_EQ(textAt(kMe + "nickname/name"), kNickname);
    expectFunds(game(), 5000, 100);
}

TEST_F(Journey, RecordIsResetAndRegionChanged)
{
    enterLobby();
    flick(-1);
    // Set only in the client, so that the record has something to clear and the zeros below mean
    // something.
    model().m_MyInfo.m_nWin = 7;
    model().m_MyInfo.m_nLose = 3;
    tap(kMe + "score/reset");
    answer("yes");
    EXPECT_EQ(textAt(kMe + "score/point"), formatText(Text::WinsDrawsLosses, 0, 0, 0));
    // The reset costs 10 diamonds; coins stay as they were.
    expectFunds(game(), 5000, 90);

    tap(kMe + "group/change");
    tap("eJson_SpecialLeageCongPop/list/#2");
    answer("yes");
    EXPECT_EQ(textAt(kMe + "group/name"), RegionName(2));

    // In this region the button must bring a message in place of the list.
    model().m_MyInfo.m_sRegion = kWorldLeague;
    tap(kMe + "group/change");
    EXPECT_EQ(message(), textOf(Text::WorldLeagueNoMove));
}

TEST_F(Journey, NewTitlesAreOfferedOneAfterAnother)
{
    enterLobby();
    // Puts title 1 in the queue before title 0 arrives. Title 1 is offered with a question; after
    // the "no", title 0 follows with a plain notice that has only "ok".
    model().NoticeAppellation(1);
    receive(Answer::NoticeAppellation, packet(int16_t{0}));
    waitFor(kBox + "yes");
    answer("no");
    EXPECT_FALSE(shows(kBox + "yes")) << "the first title is worn without asking";
    answer("ok");

    // An id without a title behind it must not open a box.
    receive(Answer::NoticeAppellation, packet(int16_t{9999}));
    step(0.5);
    EXPECT_FALSE(shows(kBox + "box"));
    // A count of 3, then the ids. The unknown 9999 is left out, so two rows remain.
    receive(Answer::ReqMyAppellationListSucc, packet(int16_t{3}, int16_t{0}, int16_t{9999}, int16_t{1}));
    EXPECT_EQ(rowCount(kTitles + "list"), 2u);
}

TEST_P(Tour, PurchaseAnswersChargeOnlyForAKnownItemThatArrives)
{
    enterLobby();
    static constexpr uint8_t noItem = 0, item = 1, unknownKind = 200;
    // Builds the answer to a purchase that brought an item. The last of its two abilities, -1, is
    // unknown on purpose.
    const auto buyBadge = [](uint8_t kind, int64_t id, int16_t level) {
        const int16_t ability = 4, unknownAbility = -1;
        receive(Answer::ReqBuyBadgeSucc,
                packet(kind, item, id, int64_t{0}, int16_t{kind}, level, ability, unknownAbility));
    };
    // These two answers carry no item, so nothing may be charged for them.
    receive(Answer::ReqBuyBadgeSucc, packet(uint8_t{kDragon}, noItem));
    receive(Answer::ReqBuyCharSucc, packet(uint8_t{1}, noItem));
    // From here an item does arrive, but of a kind that no table knows. It must not be charged
    // either, nor lead to a request to wear it.
    buyBadge(unknownKind, 900, 99);
    receive(Answer::ReqBuyCharSucc, packet(unknownKind, item, int64_t{901}, int64_t{0}, int16_t{200}));
    // A failed upgrade of a badge the player does not own. It still plays the failure, but the
    // single coin it reports must not become the balance.
    receive(Answer::ReqUpgradeBadgeSucc, packet(uint8_t{0}, int64_t{902}, int16_t{1}, int64_t{1}));
    EXPECT_FALSE(ConnectedGameSession()->IsExistPacketWait()) << "it asked to wear something";
    waitFor(kUpgrade + "f_fail");
    step(1.1);
    snap("badges-upgrade-failed");
    expectFunds(game(), 5000, 100);

    // Even worn, the unknown things only show blank.
    receive(Answer::ReqChangeBadgeSucc, packet(int64_t{900}));
    receive(Answer::ReqChangeManagerSucc, packet(int64_t{901}));
    // An unknown badge with a level below zero, reported as a success. The long step lets the
    // whole upgrade play out with it.
    receive(Answer::ReqUpgradeBadgeSucc, packet(uint8_t{1}, int64_t{900}, int16_t{-5}, int64_t{5000}));
    step(4);

    buyBadge(kDragon, 903, 0);
    // The dragon costs more than the 100 diamonds left, so the balance must stop at zero and not
    // turn negative.
    EXPECT_EQ(model().m_MyInfo.m_nDia, 0) << "a price above the balance";
}

TEST_F(Journey, TickerNoticesAreWordedByKind)
{
    enterLobby();
    // Holds a format specifier, so a name used as part of the format and not as an argument would
    // garble the text.
    const std::string nick = "100%s";
    receive(Answer::NoticeInformM, packet(uint8_t{3}, nick, int32_t{7}));
    EXPECT_EQ(model().m_listNotice.front(), formatText(Text::TickerWinningStreak, nick, 7));
    // Kind 0 has another layout than kind 3: the region comes first, then the name and the number.
    receive(Answer::NoticeInformM, packet(uint8_t{0}, nick, int16_t{2}, int32_t{900}));
    EXPECT_EQ(model().m_listNotice.front(), formatText(Text::TickerRegionLeader, RegionName(2), nick, 900));
    // Region 99 does not exist, and the notice must come out empty and not with a wrong name.
    receive(Answer::NoticeInformM, packet(uint8_t{0}, nick, int16_t{99}, int32_t{900}));
    EXPECT_EQ(model().m_listNotice.front(), "");
}
