#include "framework/ui/GmWidgetUtil.h"
#include "framework/ui/OxExtraData.h"
#include "framework/ui/UIExPageView.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct FlickTest : testing::Test {
    FlickTest()
    {
        for (int page = 0; page < 3; ++page)
            view->addPage(Panel::create());
    }

    /// From the middle page, or another; returns the page at which the view comes to rest.
    int swipe(Vec2 way, float seconds, int startPage = 1)
    {
        const Vec2 from = Stage::kSize.center();
        view->jumpToPage(startPage);
        Director::shared().touchDown(from);
        Director::shared().touchMove(from + way);
        Stage::frame(seconds);
        Director::shared().touchUp(from + way);
        Stage::run(1);
        return view->currentPage();
    }

    Stage stage;
    int sounds = 0;
    Handle<UIExPageView> view = Stage::add(UIExPageView::create([this] { ++sounds; })).size(Stage::kSize);
};

} // namespace

TEST_F(FlickTest, OnlyAShortFastLevelSwipeTurnsAPageWithItsSound)
{
    const struct {
        Vec2 way;
        float seconds;
        int from, to, sounds;
    } cases[] = {
        {{-40, 0}, 0.15f, 1, 2, 1}, {{40, 40}, 0.15f, 1, 0, 1},   {{-40, 0}, 0.15f, 2, 2, 0},
        {{-40, 0}, 0.25f, 1, 1, 0}, {{-30.9f, 0}, 0.1f, 1, 1, 0}, {{-40, 41}, 0.1f, 1, 1, 0},
        {{-400, 0}, 0.5f, 1, 2, 0},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(swipe(each.way, each.seconds, each.from), each.to) << each.way.x;
        EXPECT_EQ(std::exchange(sounds, 0), each.sounds) << each.way.x;
        EXPECT_EQ(view->pages()[each.to]->position().x, 0);
    }
}

TEST_F(FlickTest, APressHandedOverFromOutsideFlicksFromItsOwnStart)
{
    swipe({-40, 0}, 0.1f, 0);
    view->handlePressLogic({.location = {100, 900}});
    view->handleMoveLogic({.location = {50, 900}, .previous = {100, 900}});
    view->handleReleaseLogic({.location = {50, 900}});
    EXPECT_EQ(view->currentPage(), 2);
}

TEST_F(FlickTest, PagesOutOfSightAreHiddenAndNoneMovesWhileScrollingIsOff)
{
    const Widget* first = view->pages().front();
    for (const auto& [x, visible] : {std::pair{724.f, true}, {725.f, false}, {-714.f, true}, {-715.f, false}}) {
        view->movePages(x - first->position().x);
        EXPECT_EQ(first->isVisible(), visible) << x;
    }

    view->jumpToPage(0);
    view->setScrollingEnabled(false);
    Stage::drag({600, 600}, {100, 600});
    EXPECT_EQ(first->position().x, 0);
}

TEST(WidgetUtilTest, TheLadderMarkShowsExactlyTheLeagueOfTheScore)
{
    Stage stage;
    const auto mark = Stage::add(Panel::create());
    for (int league = 1; league <= 5; ++league)
        Stage::add(Panel::create(), mark).name(std::to_string(league) + "_league");

    for (const auto& [score, expected] : {std::pair{INT_MIN, "1_league"},
                                          {5999, "1_league"},
                                          {6000, "2_league"},
                                          {8999, "4_league"},
                                          {12000, "5_league"}}) {
        GmWidgetUtil::UpdateLadderMark(mark, score);
        std::string shown;
        for (const Node* child : mark->children())
            shown += child->isVisible() ? child->name() : "";
        EXPECT_EQ(shown, expected);
    }
}

TEST(WidgetUtilTest, TintAndVisibilityReachWidgetsOnly)
{
    Stage stage;
    const auto root = Stage::add(Panel::create()).color(kBlack);
    const auto plain = Stage::add(Node::create(), root);
    const auto child = Stage::add(Panel::create(), root);
    const auto grandchild = Stage::add(Panel::create(), child);

    GmWidgetUtil::FollowParentTintColor(root);
    GmWidgetUtil::ShowWidgetChild(root, false);
    EXPECT_EQ(grandchild->color(), kBlack);
    EXPECT_EQ(plain->color(), kWhite);
    EXPECT_TRUE(!child.isVisible() && grandchild.isVisible() && plain.isVisible());
}

TEST(ExtraDataTest, AValueIsReplacedKeepsItsTypeAndStaysOutOfClones)
{
    constexpr ExtraKey<int64_t> kId = {"id"};
    constexpr int64_t kLarge = int64_t{1} << 40;
    Stage stage;
    const auto row = Stage::add(Panel::create());
    kId.AttachTo(row, 1);
    kId.AttachTo(row, kLarge);

    EXPECT_EQ(kId.Of(row), kLarge);
    EXPECT_FALSE(ExtraKey<int32_t>{"id"}.Of(row));
    EXPECT_FALSE(kId.Of(row->clone()));
    row->ClearExtraData();
    EXPECT_FALSE(kId.Of(row));
}
