/*
 * Steps animations through chosen times and compares position, opacity, scale and the number of
 * nodes or actions with computed values. The fixture supplies one panel of 200 by 80 at a known
 * home, and Stage::frame or Stage::run moves the clock. The actions of CustomActions are checked
 * in mid-course, while the presets of GmActoinUtil are mostly judged by where they end and what
 * they leave behind.
 */
#include "engine/scene/Sprite.h"
#include "framework/ui/CustomActions.h"
#include "framework/ui/GmActoinUtil.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace {

constexpr Vec2 kHome = {300, 400};
constexpr Vec2 kOffset = {100, 0};

struct AnimationsTest : testing::Test {
    Stage stage;
    Handle<Panel> widget = Stage::add(Panel::create()).size({200, 80}).position(kHome);
};

} // namespace

TEST_F(AnimationsTest, AShadowSetsOutEveryTwentyPointsAndNoneIsLeftBehind)
{
    // After 0.95 of the way the widget has moved 28.5, 66.5 and 475 points. At one shadow per 20
    // points that makes 1, 3 and 23, but no more than 4 are seen at once.
    for (const auto& [distance, shadows] : {std::pair{30.f, 1}, {70.f, 3}, {500.f, 4}}) {
        const Vec2 end = kHome + Vec2{distance, 0};
        widget.position(kHome).run(moveTo(1, end)).run(ActionCustumFollowHide::create(1, end));
        Stage::run(0.95f);
        // Counts the visible children of the scene. The 1 is the widget itself.
        EXPECT_EQ(std::ranges::count_if(Stage::scene().children(), &Node::isVisible, &Ref<Node>::get), 1 + shadows);
        Stage::run(1.2f);
        // Only the widget may remain, otherwise leftover shadows would also spoil the count of the
        // next round.
        EXPECT_EQ(Stage::scene().children().size(), 1u);
    }
}

TEST_F(AnimationsTest, TheLightSlidesAcrossItsPictureAndFadesInAndOut)
{
    const struct {
        ActionPtr (*create)(float);
        float t;
        int opacity;
    } cases[] = {
        {GmActionBtnRound::create, 0.3f, 0},   {GmActionBtnRound::create, 0.45f, 127},
        {GmActionBtnRound::create, 0.6f, 255}, {GmActionBtnRound::create, 0.9f, 0},
        {GmActionBtnRect::create, 0.3f, 127},  {GmActionBtnRect::create, 0.95f, 127},
    };
    for (const auto& [create, t, opacity] : cases) {
        const auto light =
            Stage::add(Sprite::create()).with(&Sprite::setTextureRect, Rect{0, 0, 50, 20}).run(create(1));
        // The action lasts one second, so the time in seconds is also its progress.
        Stage::frame(t);
        EXPECT_EQ(light->opacity(), opacity) << t;
        // The picture section slides from 100 down to 0, for example to 70 at t = 0.3.
        EXPECT_FLOAT_EQ(light->textureRect().x, 100 * (1 - t));
    }
}

TEST_F(AnimationsTest, AShakeKeepsToItsStrengthAndEndsAtHomeEvenWhenStopped)
{
    widget.run(FxShake::actionWithDuration(1, 5, 0));
    float furthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Stage::frame();
        furthest = std::max(furthest, (widget.position() - kHome).length());
    }
    // Allows 1 to 5: the shake must really move the widget, but not beyond its strength of 5.
    EXPECT_NEAR(furthest, 3, 2);
    // Stopping must undo the current offset, or the widget would stay displaced by the last shake.
    EXPECT_EQ(widget.stopActions().position(), kHome);
}

TEST_F(AnimationsTest, TheRecursiveFadeReachesEveryDescendant)
{
    const auto leaf = Stage::add(Node::create(), Stage::add(Node::create(), widget));
    // Reversing the step of 55 brings the opacity from 255 to 200. Halfway to 100 it is 150,
    // whereas a leaf fading from 255 would be at 177.
    widget.run(sequence(ActionAlpha::create(55)->reverse(), ActionRecurciveFadeTo::create(1, 100)));
    Stage::frame(0.5f);
    EXPECT_EQ(leaf->opacity(), 150);
}

TEST_F(AnimationsTest, EachSlideStartsAndEndsWhereItShouldAndTakesNull)
{
    using namespace GmActoinUtil;
    const struct {
        void (*slide)(Vec2, float, Node*);
        /// In offsets from home.
        float start, end;
        bool visible;
    } cases[] = {
        {[](Vec2 offset, float seconds, Node* node) { SetAppearToCurrent(offset, seconds, node); }, 1, 0, true},
        {SetDispearToCurrent, 0, 1, true},
        {SetAppearDisAppearToCurrent, 1, 1, false},
        {[](Vec2 offset, float seconds, Node* node) { SetAppearDisAppearToCurrentFoword(offset, seconds, node); }, 1,
         -2, false},
        {SetAppeartoCurrentBackOut, 1, 0, true},
        {SetDisappeartoCurrentBackIn, 0, 1, true},
    };
    for (const auto& [slide, start, end, visible] : cases) {
        // A null node must be accepted and ignored.
        slide(kOffset, 0.5f, nullptr);
        // Position and visibility are restored each round, because some slides leave the widget
        // hidden or away from home.
        slide(kOffset, 0.5f, widget.position(kHome).visible(true));
        // Checked before a frame has run, so the slide must put the node at its start immediately.
        EXPECT_EQ(widget.position(), kHome + kOffset * start);
        Stage::run(3);
        EXPECT_EQ(widget.position(), kHome + kOffset * end);
        EXPECT_EQ(widget.isVisible(), visible);
    }
}

TEST_F(AnimationsTest, APulseReturnsToItsScaleAndThenCallsBackOnce)
{
    int calls = 0;
    GmActoinUtil::SetAppearScaleInOut(widget.scale(2), call([&] { ++calls; }));
    Stage::run(1);
    // The pulse has to work relative to the scale it finds, since returning to a fixed 1 would
    // shrink this widget.
    EXPECT_EQ(widget->scale().x, 2);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationsTest, StartingAnEndlessPresetAgainReplacesIt)
{
    // The second round repeats every preset. Without replacement, actions and lights would pile up
    // beyond the counts below.
    for (int round = 0; round < 2; ++round) {
        GmActoinUtil::SetButtonLightEffectRound(widget, 1, 0.5f);
        GmActoinUtil::SetScaleRotateForMail(widget);
        GmActoinUtil::SetMoveSmallUpDown(widget);
    }
    EXPECT_EQ(widget->actionCount(), 3);
    ASSERT_EQ(widget->children().size(), 1u);

    const Node* light = widget->children().front();
    EXPECT_EQ(light->actionCount(), 1);
    // The light covers 0.5 of the widget's width of 200 and its full height of 80. The tolerance
    // absorbs rounding in the scale.
    EXPECT_NEAR(light->worldBox().width, 100, 0.01);
    EXPECT_NEAR(light->worldBox().height, 80, 0.01);
}
