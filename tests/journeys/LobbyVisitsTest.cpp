/*
 * Checks that a visit to the lobby leaves no trace in the next one. describe() turns what is on
 * screen into a Look, whose lines looksLike() can compare, and errands() lists things a player may
 * open and leave half done. The test opens an errand, disturbs it, leaves by another scene and
 * comes back. The lobby must then look as it did on the first arrival, and the errand, opened
 * again, as it did the first time.
 */
#include "Journey.h"
#include "engine/scene/Director.h"
#include "framework/text/Format.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/model/GmClientModel.h"

// The lobby's layouts outlive it, so whatever a visit does to them could show in the next.

namespace {

/// A line for each node that shows, with all that an eye or a finger can tell of it.
using Look = std::vector<std::string>;

/// News, tips, suggested friends and running matches are different every time.
bool isEverChanging(const Node& node)
{
    constexpr std::string_view kPaths[] = {"news_bar/inform", "eJson_SearchUser/tip", "eJson_InviteF/list",
                                           "eJson_WatchingList/game_list"};
    // Comparing the last name first spares other nodes the lookup by path. An unnamed node has to
    // be ruled out beforehand, since every path ends with the empty string.
    return std::ranges::any_of(kPaths, [&node](std::string_view path) {
        return !node.name().empty() && path.ends_with(node.name()) && Driver::find(path) == &node;
    });
}

void describe(const Node& node, const std::string& parentPath, Look& look)
{
    // Returning here leaves out the node's children as well, so the rows of an ever-changing list
    // are not recorded.
    if (!node.isVisible() || node.opacity() == 0 || isEverChanging(node))
        return;
    const std::string path = parentPath + '/' + node.name();
    const auto* text = dynamic_cast<const TextWidget*>(&node);
    const Vec2 corner = node.toWorld({});
    const Color color = node.color();
    look.push_back(format("%s at %.1f %.1f, scale %.2f, turned %.1f, colour %d %d %d %d, touch %d: %s", path.c_str(),
                          corner.x, corner.y, node.scale().x, node.rotation(), color.r, color.g, color.b,
                          node.opacity(), node.isTouchEnabled(), text ? text->text().c_str() : ""));
    for (const Node* child : node.childrenInView())
        describe(*child, path, look);
}

Look lookAtScreen()
{
    Look look;
    describe(*Driver::find(""), "", look);
    return look;
}

testing::AssertionResult looksLike(const Look& expected)
{
    const Look now = lookAtScreen();
    // Stops at the first line that differs or where the shorter list ends; the missing side is
    // then reported as nothing.
    const auto [was, is] = std::ranges::mismatch(expected, now);
    if (was == expected.end() && is == now.end())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\nwas " << (was != expected.end() ? *was : "nothing") << "\nis  "
                                       << (is != now.end() ? *is : "nothing");
}

class LobbyVisits : public Journey {
protected:
    struct Errand {
        const char* name;
        /// Brings something on screen, before the first of the wiggles that come at random.
        std::function<void()> open;
        /// Leaves it scrolled, chosen or in the middle of an animation.
        std::function<void()> disturb = [] {};
    };

    void arrive()
    {
        waitFor("eJson_Main");
        step(kSettleSeconds);
    }

    void visitAgain()
    {
        GmSceneManager::m_pInst->ChangeScene(ESceneType::ReconnectLogo);
        // The frame in between lets the lobby really be left before it is asked for again.
        step();
        GmSceneManager::m_pInst->ChangeScene(ESceneType::Lobby);
        arrive();
    }

    void begin(const Errand& errand)
    {
        errand.open();
        step(kSettleSeconds);
    }

    /// The finger stays down.
    void dragBy(const char* path, Vec2 way)
    {
        ASSERT_TRUE(waitFor(path));
        const Vec2 start = Driver::find(path)->worldCenter();
        // The touch goes to the Director directly and is not lifted, so the next scene change
        // happens in mid-drag.
        Director::shared().touchDown(start);
        Director::shared().touchMove(start + way);
        step();
    }

    std::function<void()> tapping(std::vector<const char*> paths, int page = 0)
    {
        // The copies of the paths and the page let the errand run later and more than once; page 0
        // stays where the lobby opens.
        return [=, this] {
            if (page != 0)
                flick(page);
            for (const char* path : paths)
                tap(path);
        };
    }

    std::function<void()> dragging(const char* path, Vec2 way)
    {
        return [=, this] { dragBy(path, way); };
    }

    std::vector<Errand> errands();

    static constexpr double kSettleSeconds = 0.4;
};

template <class... Arguments>
std::function<void()> calling(void (GmUIMainLayer::*operation)(Arguments...), Arguments... arguments)
{
    // Lobby() is looked up when the errand runs, not when the list is made, because each visit has
    // a lobby of its own.
    return [=] { Lobby().with(operation, arguments...); };
}

std::vector<LobbyVisits::Errand> LobbyVisits::errands()
{
    constexpr Vec2 kUp = {0, 200};
    constexpr Vec2 kLeft = {-200, 0};
    // Stops while the mail button is swollen by more than 5 percent, so the visit ends in the
    // middle of its wiggle.
    const auto awaitWiggles = [this] { waitUntil([] { return Driver::find("eJson_Rank/mail")->scale().x > 1.05f; }); };
    // Paths are tapped in order, after the page has been turned. An errand without a second
    // function keeps the empty disturb().
    return {
        {"level detail", tapping({"star_back"}), awaitWiggles},
        {"league", [] {}, dragging("all_select/rankers", kUp)},
        {"friends", tapping({"all_select/friend"}), [this] { step(5.4); }},
        {"friend search", tapping({"all_select/friend", "user_data/invite"}), [this] { game().type("Half"); }},
        {"player card", tapping({"all_select/rankers/#0"})},
        {"my info", tapping({}, -1), dragging("user_back", kLeft)},
        {"badges", tapping({}, 1), tapping({"4b_back", "eJson_Badgebuy/buy"})},
        {"skins", tapping({"eJson_Badgebuy/skin"}, 1), dragging("eJson_Main", kUp)},
        {"titles", tapping({"appellation/change"}, -1)},
        {"managers", tapping({"panel_back/change"}, -1), dragging("list_manager", kLeft)},
        {"renaming", tapping({"nickname/change"}, -1), [this] { game().type("Half"); }},
        {"coin shop", tapping({"eJson_Main/coin/plus"}), dragging("eJson_ShopCoinPop/a", {})},
        {"heart shop", tapping({"eJson_Main/chip/plus"}), tapping({"eJson_ShopHeartPop/a"})},
        {"rooms", tapping({"eJson_Main/start"}), tapping({"1_item"})},
        {"watch list", tapping({"eJson_Main/start", "start_s"}), dragging("eJson_Main", kUp)},
        {"mailbox", tapping({"eJson_Rank/mail"})},
        {"regions", tapping({"eJson_Rank/league"})},
        {"season rewards", tapping({"gift_rank"}), dragging("eJson_Main", kUp)},
        {"ladder", tapping({"eJson_Rank/ladder"}), dragging("eJson_Main", kUp)},
        {"achievements", tapping({"eJson_Main/achievement"}), dragging("eJson_Main", kUp)},
        {"replays", tapping({"eJson_Main/replay"}), dragging("eJson_Main", kUp)},
        {"settings", tapping({"eJson_Rank/setting"}), tapping({"coupon"})},
        {"quit", [this] { game().key(Key::Back); }},
        {"search", calling(&GmUIMainLayer::ShowSearchUserPop, true)},
        {"level up", calling(&GmUIMainLayer::SetLevelUpCongratulation)},
        {"world league", calling(&GmUIMainLayer::SetSpecialRegionLeagePop)},
        {"upgrade", calling(&GmUIMainLayer::ShowBadgeUpgrade, true), [this] { step(1); }},
        {"guided tour", calling(&GmUIMainLayer::ShowTutorial, true, GmUIMainLayer::TourStep::SwipeToBadges)},
    };
}

} // namespace

TEST_F(LobbyVisits, WhateverAVisitLeavesUnfinishedTheNextLooksLikeTheFirst)
{
    enterLobby();
    game().restart();
    ASSERT_TRUE(waitFor(ESceneType::Loading));
    // The model exists by the loading scene. Setting this before the lobby opens keeps a notice
    // out of the arrival that later visits are compared with.
    GmClientModel::m_pInst->m_bNoticeQueued = true;
    arrive();
    const Look arrival = lookAtScreen();

    for (const Errand& errand : errands()) {
        SCOPED_TRACE(errand.name);
        begin(errand);
        const Look opened = lookAtScreen();
        errand.disturb();

        visitAgain();
        EXPECT_TRUE(looksLike(arrival));
        // Opening the errand a second time finds what the first left in its own panel, such as a
        // scrolled list or half a typed name, which the plain lobby does not show.
        begin(errand);
        EXPECT_TRUE(looksLike(opened));
        visitAgain();
    }
}
