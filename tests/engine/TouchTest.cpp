/*
 * Taps at fixed points and compares the names of the listeners that were called, in order. Buttons
 * and the Ear layer all append to one string, and the fixture's tap returns that string and
 * empties it for the next check. The cases cover the order of delivery, hit areas under clipping
 * and rotation, and touches that end without becoming a tap.
 */
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace {

constexpr Rect kBox = {0, 0, 100, 100};
constexpr Vec2 kInside = {50, 50};

class Ear : public Layer {
public:
    explicit Ear(std::string& heard) : m_heard(heard) { setTouchEnabled(true); }
    void onTouchesEnded(const Touch& /*touch*/) override { m_heard += "layer"; }

private:
    std::string& m_heard;
};

struct TouchTest : testing::Test {
    Handle<Button> button(const char* name, Rect box = kBox, Node* parent = nullptr)
    {
        // The listener keeps only the pointer to the name, so callers must pass strings that
        // outlive the button, such as literals.
        return Stage::addBox<Button>(box, parent).onTap([this, name](Widget&) { heard += name; });
    }

    std::string tap(Vec2 location)
    {
        Stage::tap(location);
        return std::exchange(heard, {});
    }

    // Declared before the stage so that it outlives the nodes that write into it.
    std::string heard;
    Stage stage;
};

} // namespace

TEST_F(TouchTest, ListenersRunFrontToBackUntilOneSwallowsAndLayersGetTheRest)
{
    const auto front = button("front ").zOrder(1).swallowsTouches(false);
    const auto parent = button("parent ");
    const auto child = button("child ", kBox, parent);
    // Stands in front of all buttons and is still served last, because widgets come before layers
    // whatever their z-order.
    Stage::add(makeNode<Ear>(heard)).zOrder(2);

    // The child swallows the touch, so neither its parent nor the layer hears it.
    EXPECT_EQ(tap(kInside), "front child ");
    child.swallowsTouches(false);
    parent.swallowsTouches(false);
    EXPECT_EQ(tap(kInside), "front child parent layer");
    EXPECT_EQ(tap({-1, 50}), "");
}

TEST_F(TouchTest, HitTestsRespectHidingClippingAndDisablingButNotTheLook)
{
    // Only 10 wide while its button is 100 wide, so the point at 50 lies outside the parent but
    // inside the button. Full transparency must not stop the touch.
    const auto parent = Stage::addBox<Panel>({0, 0, 10, 10}).opacity(0);
    button("hit", kBox, parent).bright(false);
    EXPECT_EQ(tap(kInside), "hit");

    parent->setClipping(true);
    EXPECT_EQ(tap(kInside), "");
    EXPECT_EQ(tap({5, 5}), "hit");
    parent.visible(false);
    EXPECT_EQ(tap({5, 5}), "");
    parent.visible(true).with(&Widget::setEnabled, false);
    EXPECT_EQ(tap({5, 5}), "");
}

TEST_F(TouchTest, HitTestsFollowScaleAndClockwiseRotation)
{
    const auto bar = button("hit", {300, 300, 100, 10}).scale(2).rotation(90);
    // Doubled to 200 by 20 and turned clockwise about its lower left corner, the bar hangs down
    // from (300, 300), covering x 300 to 320 and y 100 to 300.
    EXPECT_EQ(tap({310, 110}), "hit");
    // Inside the bar as it lay before it was turned.
    EXPECT_EQ(tap({350, 305}), "");
    bar.scale(0);
    // At scale 0 no point can be mapped back into the button, so even its own corner must miss.
    EXPECT_EQ(tap({300, 300}), "");
}

TEST_F(TouchTest, ATouchThatLeavesItsButtonOrLosesItIsNoTap)
{
    const auto target = button("hit");
    Stage::drag(kInside, {300, 50});

    Director::shared().touchDown(kInside);
    // Hiding the button cancels the touch for good. It is shown again only after the release,
    // which must not count.
    target.visible(false);
    Director::shared().touchUp(kInside);
    target.visible(true);

    Director::shared().touchDown(kInside);
    // Going to the background drops the touch, although animation resumes before the finger lifts.
    Director::shared().setAnimating(false);
    Director::shared().setAnimating(true);
    Director::shared().touchUp(kInside);
    EXPECT_EQ(heard, "");
}

TEST_F(TouchTest, AButtonRemovedByItsOwnListenerLivesUntilThatReturns)
{
    button("").name("still here").onTap([this](Widget& sender) {
        sender.removeFromParent();
        // Reads the name after the removal, which works only if the button is kept alive until its
        // listener returns.
        heard += sender.name();
    });
    Stage::frame();
    EXPECT_EQ(tap(kInside), "still here");
    EXPECT_EQ(tap(kInside), "");
}

TEST_F(TouchTest, ACheckBoxReportsTapsButNotSetting)
{
    const auto box = Stage::addBox<CheckBox>(kBox);
    box->setSelectionListener([this](CheckBox&, bool selected) { heard += selected ? "on" : "off"; });
    box.selected(true);
    // Setting the box reported nothing, otherwise this would read "onoff".
    EXPECT_EQ(tap(kInside), "off");
    EXPECT_EQ(tap(kInside), "on");
}
