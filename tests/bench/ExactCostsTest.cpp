// The benchmark's figures that do not depend on the machine.

#include "bench/FrameMeter.h"
#include "bench/Limits.h"
#include "bench/NodeCount.h"
#include "bench/Player.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

class ExactCosts : public testing::Test {
protected:
    void SetUp() override
    {
        player.signUp();
        player.waitForLobby();
        // A fatal failure in SetUp keeps the test body from running, so no figures are taken from
        // a player who never reached the lobby.
        ASSERT_EQ(player.lost(), "");
    }

    TemporaryFolder data;
    Player player{data.path(), privateLoopbackHost()};
};

} // namespace

TEST_F(ExactCosts, ScenesDrawInFewCallsAndAllocateNothingWhileOnlyAnimationsRun)
{
    FrameMeter meter(player.game(), nullptr);
    for (const auto& [name, frames, reach] : benchScenes()) {
        SCOPED_TRACE(name);
        const Finger finger = reach(player);
        ASSERT_EQ(player.lost(), "");
        const FrameCosts costs = meter.measure(frames, finger);
        EXPECT_LE(costs.mostDrawCalls, Limit::kDrawCalls);
        EXPECT_EQ(costs.quietAllocations, 0u);
        // Guards the check above, which would hold trivially if no frame counted as quiet. Of 90
        // frames at least 31 must.
        EXPECT_GT(costs.quietFrames, frames / 3) << "too few frames were judged";
    }
}

TEST_F(ExactCosts, ThePicturesFitOnTheFirstAtlasPageOrHaveOneOfTheirOwn)
{
    // Skips the first page, which must exist for subspan(1) to be valid. A later page passes if
    // its first waiting picture is as high as the page.
    for (const std::unique_ptr<AtlasPage>& page : std::span(Atlas::shared().pages()).subspan(1))
        EXPECT_EQ(page->waiting.front().bitmap.height, page->height) << "the first page has overflowed";
}

TEST_F(ExactCosts, RoundsOfLobbyAndMatchLeaveNoNodesBehind)
{
    // What the first two rounds create and keep is part of the baseline; rounds 3 to 12 must then
    // match it exactly.
    player.playRound();
    player.playRound();
    const int nodes = NodeCount::now().others;
    for (int round = 3; round <= 12; ++round) {
        player.playRound();
        ASSERT_EQ(player.lost(), "");
        EXPECT_EQ(NodeCount::now().others, nodes) << "after round " << round;
    }
}
