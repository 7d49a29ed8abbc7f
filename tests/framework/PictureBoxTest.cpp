#include "engine/core/Problems.h"
#include "engine/script/LuaState.h"
#include "framework/ui/CustomActions.h"
#include "framework/ui/OxLuaUIManager.h"
#include "framework/ui/OxUIPictureBox.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Six cells of 40 x 40 in rows of three.
constexpr SpriteSheet kSheet = {"images/sheet.png", 6, 40, 40, 3};

struct Listener : OxUIObjectEventHandler {
    explicit Listener(std::function<void()> heard) : hear(std::move(heard)) {}
    void OnClick(const Vec2& /*point*/) override { hear(); }
    void OnEndClampAnim() override { hear(); }

    std::function<void()> hear;
};

struct FormTest : testing::Test {
    FormTest()
    {
        package.write(kSheet.file, "");
        Bitmap(120, 80, kWhite).savePng(package.path() + '/' + kSheet.file);
        manager->Initialize(lua.get());
    }

    void runScript(const char* source)
    {
        package.write("form.lua", source);
        manager->LoadLuaUIData({"form.lua"});
    }

    TemporaryPackage package;
    Stage stage;
    LuaState lua;
    std::unique_ptr<OxLuaUIManager> manager = std::make_unique<OxLuaUIManager>();
};

struct PictureBoxTest : FormTest {
    PictureBoxTest()
    {
        box->SetEventHandler(std::make_unique<Listener>([this] { ++events; }));
    }

    /// The position after each of so many updates.
    std::vector<unsigned> play(int updates, float seconds = 1)
    {
        std::vector<unsigned> positions;
        box->SetAnimation(true);
        while (updates-- > 0) {
            manager->Update(seconds);
            positions.push_back(box->GetActiveFrame());
        }
        return positions;
    }

    Handle<OxUIPictureBox> box = Stage::add(OxUIPictureBox::create(kSheet)).position({100, 100});
    int events = 0;
};

} // namespace

TEST_F(PictureBoxTest, StepsAtMostOnceAnUpdateAndDropsTheRemainder)
{
    box->SetAnimation(true);
    EXPECT_THAT(play(4, 1.f / 60), ElementsAre(0, 1, 1, 2));
    EXPECT_THAT(play(4), ElementsAre(3, 4, 5, 0));
    box->m_bReverse = true;
    EXPECT_THAT(play(2), ElementsAre(5, 4));
    EXPECT_EQ(box->textureRect(), (Rect{40, 40, 40, 40}));
}

TEST_F(PictureBoxTest, ARunThatPlaysOnceHoldsItsEndAndReportsItOnce)
{
    box->SetAnimationRange({5, 3, 1});
    box->m_nPlayType = OxUIPictureBox::PlayType::Once;
    box->m_bNotifyEnd = true;
    EXPECT_THAT(play(5), ElementsAre(1, 2, 2, 2, 2));
    EXPECT_EQ(box->textureRect().origin(), (Vec2{40, 0}));
    EXPECT_EQ(events, 1);

    box->SetEventHandler(nullptr);
    box->m_bNotifyEnd = true;
    play(1);
    EXPECT_FALSE(box->m_bNotifyEnd);
}

TEST_F(PictureBoxTest, PositionsUpToTheStartOfTheMirrorRangeAreMirrored)
{
    box->m_nFlipBegin = 2;
    box->m_nFlipEnd = 5;
    for (const bool mirrored : {true, true, false, false, false, false, true}) {
        play(1);
        EXPECT_EQ(box->isMirrored(), mirrored) << box->GetActiveFrame();
    }
}

TEST_F(PictureBoxTest, APositionBeyondTheSequenceIsAFrameAndAnInvalidOneIsIgnored)
{
    box->SetAnimationRange({2, 99, -1});
    box->SetActiveFrame(4);
    for (const unsigned invalid : {1, 2, 6})
        box->SetActiveFrame(invalid);
    EXPECT_EQ(box->GetActiveFrame(), 4u);
    EXPECT_EQ(box->textureRect().origin(), (Vec2{40, 40}));

    const Handle<OxUIPictureBox> copy = box->Clone();
    EXPECT_EQ(copy->textureRect().origin(), (Vec2{80, 0}));
    EXPECT_FALSE(copy->HasEventHandler());
}

TEST_F(PictureBoxTest, AClickMayWanderFifteenPointsAndNeedsTheBoxShowing)
{
    const auto clicks = [this](Vec2 from, Vec2 to) {
        Stage::drag(from, to);
        return std::exchange(events, 0);
    };
    EXPECT_EQ(clicks({100, 100}, {100, 100}), 0);
    box.touchable(true);
    EXPECT_EQ(clicks({100, 100}, {115.9f, 85}), 1);
    EXPECT_EQ(clicks({100, 100}, {100, 116}), 0);
    EXPECT_EQ(clicks({125, 100}, {120, 100}), 1);
    EXPECT_EQ(clicks({120, 100}, {121, 100}), 0);
    Stage::add(Node::create()).visible(false).add(box);
    EXPECT_EQ(clicks({100, 100}, {100, 100}), 0);
}

TEST_F(PictureBoxTest, BoxesMayGoWhileTheListIsWalkedAndMayOutliveTheManager)
{
    Node* doomed = Stage::add(Node::create());
    for (int count = 0; count < 2; ++count) {
        const auto other = Stage::add(box->Clone(), doomed);
        other->SetAnimationRange({0});
        other->m_nPlayType = OxUIPictureBox::PlayType::Once;
        other->m_bNotifyEnd = true;
        other->SetEventHandler(std::make_unique<Listener>([&] { doomed->removeAllChildren(), ++events; }));
        other->SetAnimation(true);
    }
    Stage::frame();
    EXPECT_THAT(play(2), ElementsAre(1, 2));
    EXPECT_EQ(events, 1);
    manager.reset();
}

TEST_F(PictureBoxTest, ABoxRestartedDuringTheWalkStepsOnceThatUpdate)
{
    box->m_nPlayType = OxUIPictureBox::PlayType::Once;
    box->m_bNotifyEnd = true;
    box->SetActiveFrame(4);
    box->SetEventHandler(std::make_unique<Listener>([this] {
        box->SetAnimation(false);
        box->SetActiveFrame(0);
        box->SetAnimation(true);
    }));
    EXPECT_THAT(play(2), ElementsAre(5, 0)) << "the end's handler rejoins the list at its end";
    EXPECT_THAT(play(1), ElementsAre(1));
}

TEST_F(PictureBoxTest, ActionsShowAFrameAndSwitchTheAnimation)
{
    box.run(sequence(OxActionAnimationPlay::create(2), delay(1), OxActionAnimationStop::create(5)));
    Stage::frame();
    manager->Update(1);
    EXPECT_EQ(box->GetActiveFrame(), 3u);
    Stage::frame(1);
    manager->Update(1);
    EXPECT_EQ(box->GetActiveFrame(), 5u);
}

TEST_F(FormTest, AScriptBuildsATreeOfWindowsAndBoxes)
{
    runScript(R"(
        UI:AddForm("form", { X = 0, Y = 0, Width = 100, Height = 50, Visible = true,
            { Type = "Unknown", Name = "skipped" },
            { Type = "DummyWindow", Name = "window", Caption = "sheet.png", KOVAX = 7, KOVAY = 8, Visible = true,
                { Type = "PictureBox", Name = "myTimer", KOVAX = 100, KOVAY = 5, Width = 80, Height = 20, FPS = 4,
                  Image = { { "sheet.png", 40, 0, 40, 40 }, { "sheet.png", 0, 0, 40, 40 } },
                    { Type = "PictureBox", Name = "inner", FPS = 9, Visible = true } } } })
        UI:AddForm("form", { X = 500 }))");
    const Handle<Sprite> form = manager->GetFormSprite("form");
    manager->LoadUseComplete();
    EXPECT_EQ(manager->GetFormSprite("form"), nullptr);

    EXPECT_EQ(form.position(), (Vec2{50, 1175}));
    EXPECT_FALSE(findIfPresent(form, "skipped"));
    EXPECT_EQ(find<Node>(form, "window").position(), (Vec2{7, 8}));
    const auto timer = find<OxUIPictureBox>(form, "window/myTimer");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->toParent().bounds(Rect::of(timer.size())), (Rect{60, -5, 80, 20}));
    EXPECT_EQ(timer->GetPlayTime(), 0.5f);
    EXPECT_FALSE(timer.isVisible());
    EXPECT_EQ(find<OxUIPictureBox>(timer, "inner")->m_fFps, OxUIPictureBox::kDefaultFps);
}

TEST_F(FormTest, ABadScriptIsAProblemWithItsLineAndKeepsWhatItHasBuilt)
{
    const LogCapture log;
    runScript("local loop = { Type = 'PictureBox', Image = 5 }; loop[1] = loop\n"
              "UI:AddForm('first', loop)\n"
              "UI:Absent()\n"
              "UI:AddForm('second', {})");
    EXPECT_NE(manager->GetFormSprite("first"), nullptr);
    EXPECT_EQ(manager->GetFormSprite("second"), nullptr);
    EXPECT_THAT(Problems::all(), ElementsAre(testing::HasSubstr("form.lua:3")));
}
