#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

thread_local int t_allocations = 0;

} // namespace

// Kept out of line, where the compiler cannot take `free` for a mismatch of `new`.

[[gnu::noinline]] void* operator new(size_t bytes, const std::nothrow_t& /*tag*/) noexcept
{
    ++t_allocations;
    return std::malloc(bytes);
}

[[gnu::noinline]] void* operator new(size_t bytes)
{
    return operator new(bytes, std::nothrow);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*bytes*/) noexcept
{
    std::free(memory);
}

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
    EXPECT_EQ(stage.record().batches().size(), 2u);
    ASSERT_GT(t_allocations, 0);

    t_allocations = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Stage::frame();
        stage.record();
    }
    EXPECT_EQ(t_allocations, 0);
}
