/*
 * Checks when actions run, in what order and where they leave a node, by advancing the stage by
 * hand instead of waiting. Calls made by note() append a letter to notes, so one string shows
 * which calls ran, how often and in what order. Stage::frame passes its time as a single step,
 * which makes an action cross several of its parts, or several rounds, at once.
 */
#include "engine/action/Keyframes.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/LayoutReader.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace {

struct ActionTest : testing::Test {
    ActionPtr note(char mark)
    {
        return call([this, mark] { notes += mark; });
    }

    // Must stay above node, because members are initialized in order and node is put on the stage
    // at once.
    Stage stage;
    Handle<Node> node = Stage::add(Node::create());
    std::string notes;
};

} // namespace

TEST_F(ActionTest, OneLongFrameRunsEveryStepOnceAndInTheOrderStarted)
{
    node.run(sequence(note('a'), moveBy(0.1f, {10, 0}), repeat(3, sequence(delay(0.1f), note('b'))), note('c')));
    node.run(together(note('d'), moveBy(0.1f, {5, 0})));
    Stage::frame(10);

    // The steps take 0.4 seconds, and what is left of the frame flows from each to the next. The
    // first action uses up its frame before the second gets its turn, hence d at the end.
    EXPECT_EQ(notes, "abbbcd");
    // Both moves are relative and add up: 10 + 5.
    EXPECT_EQ(node.position().x, 15);
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(ActionTest, EveryEaseEndsExactlyAndRunsTheCallsInsideOnce)
{
    using Ease = ActionPtr (*)(ActionPtr);
    const Ease eases[] = {
        backIn,
        backOut,
        backInOut,
        [](ActionPtr action) { return easeIn(3, std::move(action)); },
        [](ActionPtr action) { return easeOut(10, std::move(action)); },
        [](ActionPtr action) { return easeInOut(2, std::move(action)); },
        [](ActionPtr action) { return elasticIn(kUsualElasticPeriod, std::move(action)); },
        [](ActionPtr action) { return elasticOut(5, std::move(action)); },
        [](ActionPtr action) { return elasticOut(kUsualElasticPeriod, std::move(action)); },
    };
    for (const Ease ease : eases) {
        notes.clear();
        // Values that binary fractions cannot hold exactly, so an end point computed as start plus
        // distance could miss the target by a rounding error.
        node.position({}).run(ease(moveTo(0.37f, {0.1f, 333.3f})));
        // Back and elastic eases leave the range from 0 to 1 and turn round, so progress can cross
        // a call more than once. It must still run only once.
        node.rotation(0).run(ease(sequence(note('a'), rotateTo(0.2f, 7), note('b'), delay(0.1f), note('c'))));
        Stage::run(0.5f);
        EXPECT_EQ(node.position(), (Vec2{0.1f, 333.3f}));
        EXPECT_EQ(node->rotation(), 7);
        EXPECT_EQ(notes, "abc");
    }
}

TEST_F(ActionTest, AnOvershootReachesActionsThatRunTogether)
{
    node.run(backOut(together(moveTo(1, {100, 0}), fadeTo(1, 100))));
    Stage::frame(0.6f);
    // The ease carries the move past its target of 100. Limiting progress to 1 within together()
    // would hold it at 100.
    EXPECT_GT(node.position().x, 105);
    Stage::frame(0.6f);
    EXPECT_EQ(node.position().x, 100);
    EXPECT_EQ(node->opacity(), 100);
}

TEST_F(ActionTest, AScaleByReversesToItsReciprocal)
{
    // 3 times 4 is 12, and the reverse of a second scaleBy multiplies by 1/4, back to 3.
    node.scale(3).run(sequence(scaleBy(0.1f, 4), scaleBy(0.1f, 4)->reverse()));
    Stage::run(0.3f);
    EXPECT_EQ(node->scale().x, 3);
}

TEST_F(ActionTest, ASequenceThatRemovesItsNodeRunsTheNextCallButNothingLater)
{
    const int before = Node::aliveCount();
    // The node leaves the stage after 0.1 seconds, yet the next call still reads its name, so it
    // has to outlive its removal. The delay after that gets no more time, and '!' is never noted.
    Stage::add(Node::create())
        .name("x")
        .run(sequence(delay(0.1f), removeSelf(), callWith([&](Node& self) { notes += self.name(); }), delay(1),
                      note('!')));
    Stage::run(2);
    EXPECT_EQ(notes, "x");
    EXPECT_EQ(Node::aliveCount(), before);
}

TEST_F(ActionTest, AnEndlessActionStopsByItsTagEvenFromWithin)
{
    constexpr int kTag = 4;
    // Stops itself during its first round, after 'a'. The untagged action beside it goes on and
    // notes 'b' at 1, 2 and 3 seconds of the same 3.5 second frame.
    node.run(forever(delay(1), note('a'), call([&] { node.stopAction(kTag); })), kTag);
    node.run(forever(delay(1), note('b')));
    Stage::frame(3.5f);
    EXPECT_EQ(notes, "abbb");
}

TEST_F(ActionTest, ActionsWaitOffStageAndFollowTheTimeScale)
{
    // The second that passes before the node is on stage does not count. Afterwards one second at
    // double speed is 2 of 4 seconds, so half the way.
    const auto waiting = Handle(Node::create()).run(moveTo(4, {100, 0}));
    Stage::frame(1);
    node.add(waiting);
    Scheduler::shared().setTimeScale(2);
    Stage::frame(1);
    EXPECT_EQ(waiting.position().x, 50);
}

TEST_F(ActionTest, KeyframesLoopUntilToldToEndWithTheirRound)
{
    const JsonDocument layout(R"({"children": [{"name": "dot"}], "animations": {"bob": {"duration": 2, "loop": true,
        "tracks": [{"node": "dot", "keys": [{"time": 0, "at": [0, 0], "visible": false},
                                            {"time": 1, "at": [100, 0], "visible": true},
                                            {"time": 2, "at": [200, 0], "ease": "in"}]}]}}})");
    const auto root = Stage::add(dynamic_cast<Panel*>(LayoutReader().read(layout.root())));
    const auto dot = find(root, "dot");
    const auto playback = root->playAnimation("bob");

    // At 1.5 seconds the dot is halfway to the last key, and "in" makes that a quarter: 100 + 25.
    // At 2.5 a new round is at 0.5, so x is 50 again and the dot is hidden, since visibility
    // changes at a key and is not blended.
    for (const auto& [seconds, x, visible] : {std::tuple{0.5f, 50, false}, {1.f, 125, true}, {1.f, 50, false}}) {
        Stage::frame(seconds);
        EXPECT_FLOAT_EQ(dot.position().x, x);
        EXPECT_EQ(dot.isVisible(), visible);
    }
    // Clearing the flag does not cut the round short: it plays on to its last key at 200 and then
    // the action is gone.
    playback->loop = false;
    Stage::run(3);
    EXPECT_EQ(dot.position().x, 200);
    EXPECT_EQ(root->actionCount(), 0);
}
