/*
 * Fills a stage with endless animations, particles, outlined text and a scrolling list, then
 * requires that 120 further frames allocate nothing.
 */
#include "bench/Allocations.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

TEST(FrameCostTest, RunningAnimationsAllocateNothingAndDrawInOneBatchForEachClip)
{
    Stage stage;
    const Vec2 middle = Stage::kSize.center();
    Stage::add(Sprite::create("images/diamond.png")).position(middle).run(forever(rotateBy(1, 360)));
    Stage::add(ParticleSystem::create("images/party0.plist", TextureCache::get("images/party.png"))).position(middle);
    Stage::add(Label::create("Win 승리 勝利"))
        .position(middle)
        .outline(kBlack, 2)
        .run(forever(backOut(together(scaleTo(0.3f, 2), fadeIn(0.3f))), blink(0.2f, 2), scaleTo(0.1f, 1)));
    const auto list = Stage::addBox<ListView>({0, 0, 300, 200});
    for (int row = 0; row < 30; ++row)
        list->appendItem(Label::create("Row"));
    list->scrollToEnd(3);
    Stage::frame();
    // One batch for the list, which clips its rows, and one for everything else.
    EXPECT_EQ(stage.record().batches().size(), 2u);
    // Taken after a first frame has been run and recorded, so that building the scene and filling
    // buffers for the first time do not count.
    const size_t allocations = allocationCount();
    // A counter that stayed at 0 would make the final comparison pass without proving anything.
    ASSERT_GT(allocations, 0u);

    for (int frame = 0; frame < 120; ++frame) {
        Stage::frame();
        stage.record();
    }
    EXPECT_EQ(allocationCount(), allocations);
}
