#include "framework/ui/GmUITouchGroup.h"
#include "framework/ui/UIJsonManager.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

struct StepRecorder : UILoadingCallback {
    explicit StepRecorder(std::vector<unsigned>& record) : steps(record) {}
    void OnEvent(unsigned step) override { steps.push_back(step); }

    std::vector<unsigned>& steps;
};

struct TouchRecorder : GmTouchGroupTouchHander {
    explicit TouchRecorder(std::string& record) : heard(record) {}

    bool TouchBegan(const Touch& /*touch*/) override
    {
        heard += "began ";
        return false;
    }

    void TouchEnded(const Touch& /*touch*/) override { heard += "ended"; }

    std::string& heard;
};

class Notice : public GmUITouchGroup {
public:
    static constexpr int kTag = 7;

    bool init() override
    {
        TakeLayout(kTag, EJSON_UI::NetworkOut, "eJson_Notice");
        return true;
    }

    void ShowUI(bool show) override
    {
        if (show)
            PopIn();
        m_pRoot.active(show);
    }
};

struct PopUpTest : testing::Test {
    PopUpTest()
    {
        package.borrow("fonts");
        package.write("ui_reversi/network_out.ExportJson",
                      R"({"size": [720, 1200], "anchor": 0, "children": [{"name": "box"}]})");
        Stage::addBox<Button>(Rect::of(Stage::kSize)).onTap([this](Widget&) { heard += "screen"; });
    }

    std::string tap()
    {
        Stage::tap(Vec2{10, 10});
        return std::exchange(heard, {});
    }

    std::string heard;
    LogCapture log;
    TemporaryPackage package;
    Stage stage;
    UIJsonManager layouts{[](int number) { return std::to_string(number); }};
};

using LayoutLoaderTest = PopUpTest;

} // namespace

TEST_F(LayoutLoaderTest, LoadsOneFileAStepAndReportsEveryStepEvenWithoutAFile)
{
    package.write("ui_reversi/ladder_rank.ExportJson", "{}");
    package.write("ui_reversi/lvup_popup.ExportJson", R"({"children": [
        {"name": "title", "children": [{"type": "label", "name": "f_lv"}]},
        {"name": "bonus", "children": [{"type": "label", "name": "levelup"}]}]})");
    std::vector<unsigned> steps;
    layouts.SetLoadingCallback(std::make_unique<StepRecorder>(steps));

    std::vector<unsigned> expected(45);
    std::iota(expected.begin(), expected.end(), 0);
    for (const unsigned step : expected) {
        EXPECT_EQ(layouts.GetLayoutByType(EJSON_UI::Ladder) != nullptr, step > 42);
        layouts.LoadJsonData();
        Stage::frame();
    }
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(layouts.GetLayoutByType(EJSON_UI::Mailbox), nullptr);
    EXPECT_EQ(find<Label>(layouts.GetLayoutByType(EJSON_UI::LevelUp), "f_lv").text(), "4191");
    EXPECT_EQ(find<Label>(layouts.GetLayoutByType(EJSON_UI::LevelUp), "levelup").text(), "4190");
}

TEST_F(LayoutLoaderTest, LoadingAgainKeepsTheTreeThatScreensAlreadyHold)
{
    layouts.LoadJsonData();
    const Panel* first = layouts.GetLayoutByType(EJSON_UI::NetworkOut);
    ASSERT_NE(first, nullptr);
    layouts.Initialize();
    layouts.LoadJsonData();
    layouts.Finalize();
    EXPECT_EQ(layouts.GetLayoutByType(EJSON_UI::NetworkOut), first);
}

TEST_F(PopUpTest, StartsHiddenSpringsUpAndShieldsTheScreenWhileShown)
{
    layouts.LoadJsonData();
    Stage::add(makeNode<Notice>());
    const Handle<Notice> notice = FindPop<Notice>(&Stage::scene());
    const auto box = find(notice, "eJson_Notice/box");
    EXPECT_EQ(tap(), "screen");

    notice->ShowUI(true);
    EXPECT_EQ(box->scale().x, 0.7f);
    Stage::run(0.25f);
    EXPECT_EQ(box->scale().x, 1);
    EXPECT_EQ(tap(), "");

    notice->ShowUI(false);
    EXPECT_EQ(tap(), "screen");
}

TEST_F(PopUpTest, WithoutItsLayoutItIsInert)
{
    const auto notice = Stage::add(makeNode<Notice>());
    notice->ShowUI(true);
    EXPECT_FALSE(notice->IsShown());
    EXPECT_EQ(tap(), "screen");
}

TEST_F(PopUpTest, TheTourOverlaySwallowsEveryTouchWhileItListens)
{
    const auto overlay = Stage::add(GmUITutoTouchGroup::create());
    EXPECT_EQ(tap(), "");
    overlay->SetTouchHandler(std::make_unique<TouchRecorder>(heard));
    overlay->SetEnableTouch(true);
    EXPECT_EQ(tap(), "began ended");
    overlay->SetEnableTouch(false);
    EXPECT_EQ(tap(), "screen");
}
