/*
 * Draws small scenes into a bitmap and compares single pixels, mostly in pairs on either side of
 * an edge. The corner, border and middle of the fixture's tile differ in colour, so a pixel tells
 * which part of the picture it shows and whether that part was moved, stretched or mirrored. The
 * frame is drawn once, by the first call of at(), so a scene must be complete before its first
 * check. The particle and loading tests look at counts and callbacks instead of pixels.
 */
#include "engine/core/Problems.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace {

constexpr Color kRed = {255, 0, 0};
constexpr Color kGreen = {0, 255, 0};
constexpr Color kBlue = {0, 0, 255};

// Allows 2 on each channel for rounding in the blending. The unary plus makes a channel print as a
// number and not as a character.
MATCHER_P(IsAbout, color, "")
{
    *result_listener << "which is " << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <= 2;
}

struct DrawingTest : testing::Test {
    /// 20 x 20: green inside a red border of 4, with a blue top-left corner.
    DrawingTest()
    {
        Bitmap picture(20, 20, kRed);
        // Stops at 16, so the last 4 columns and rows keep the red of the whole picture.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                picture.at(x, y) = x < 4 && y < 4 ? kBlue : x < 4 || y < 4 ? kRed : kGreen;
        picture.savePng(package.path() + "/tile.png");
    }

    static Handle<Panel> patch(Rect box, Color color, Node* parent = nullptr)
    {
        return Stage::addBox<Panel>(box, parent).with(&Widget::setFill, color);
    }

    static Handle<Panel> skinned(Rect box, Skin skin)
    {
        skin.texture = TextureCache::get("tile.png");
        return Stage::addBox<Panel>(box).with(&Widget::setSkin, skin);
    }

    /// In design coordinates, in the frame as it was at the first call.
    Color at(int x, int y)
    {
        if (frame.pixels.empty())
            frame = stage.render();
        // Rows count from the top but design coordinates from the bottom: with a height of 100, y
        // = 0 is row 99.
        return frame.at(x, frame.height - 1 - y);
    }

    TemporaryPackage package;
    Stage stage;
    Bitmap frame;
};

using TextureCacheThreadedTest = DrawingTest;

} // namespace

TEST_F(DrawingTest, OpacityCascadesThroughWidgetsButAFillsAlphaAndColourDoNot)
{
    // The inner patch is the parent. Its transparent fill shows nothing, but its opacity of 128
    // halves the child's red over black.
    patch({0, 0, 10, 10}, kRed, patch({0, 0, 20, 20}, kTransparent).opacity(128));
    // White at alpha 64 tinted blue gives 64 of blue where the child does not cover it; the child
    // stays fully white.
    patch({0, 0, 10, 10}, kWhite, patch({100, 0, 20, 20}, kWhite.withAlpha(64)).color(kBlue));
    patch({0, 0, 10, 10}, kWhite,
          patch({200, 0, 20, 20}, kTransparent).color(kBlue).with(&Node::setCascadeColor, true));

    EXPECT_THAT(at(5, 5), IsAbout(Color{128, 0, 0}));
    EXPECT_THAT(at(115, 15), IsAbout(Color{0, 0, 64}));
    EXPECT_EQ(at(105, 5), kWhite);
    EXPECT_EQ(at(205, 5), kBlue);
}

TEST_F(DrawingTest, LightAddsNegativeZGoesBehindAndClipsNest)
{
    patch({0, 0, 20, 20}, kRed);
    // Adds half of its green to the red below, giving 255, 128, 0 instead of a mixture of the two.
    patch({0, 0, 10, 10}, kGreen).opacity(128).with(&Node::setAdditive, true);
    // zOrder applies to the green child, which goes behind its own red parent. It is 30 wide, so
    // it shows from 120 to 129.
    patch({0, 0, 30, 30}, kGreen, patch({100, 0, 20, 20}, kRed)).zOrder(-1);
    const auto outer = patch({200, 0, 50, 50}, kTransparent).with(&Node::setClipping, true);
    // The inner clip spans 225 to 274 and the outer one ends at 249, so blue may show only where
    // they overlap. The white patch after them must not be clipped.
    patch({-99, -99, 999, 999}, kBlue, patch({25, 25, 50, 50}, kTransparent, outer).with(&Node::setClipping, true));
    patch({300, 0, 10, 10}, kWhite);

    EXPECT_THAT(at(5, 5), IsAbout(Color{255, 128, 0}));
    EXPECT_THAT((std::array{at(105, 5), at(125, 5)}), testing::ElementsAre(kRed, kGreen));
    EXPECT_THAT((std::array{at(224, 30), at(225, 30), at(249, 49), at(250, 49), at(305, 5)}),
                testing::ElementsAre(kBlack, kBlue, kBlue, kBlack, kWhite));
}

TEST_F(DrawingTest, SlicesKeepTheirBorderTilesRepeatAndMirrorsMirror)
{
    skinned({0, 0, 200, 100}, {.border = {6, 6, 6, 6}});
    skinned({300, 0, 50, 50}, {.tiled = true});
    skinned({400, 0, 20, 20}, {.mirrored = true});

    // The corners keep their size: y = 96 is the fourth row from the top, still blue at x = 3 and
    // red at 4. Stretched with the panel, the blue corner would be 40 wide.
    EXPECT_THAT((std::array{at(3, 96), at(4, 96), at(4, 95), at(195, 4), at(196, 4)}),
                testing::ElementsAre(kBlue, kRed, kGreen, kGreen, kRed));
    // Tiles start at the top left, every 20 units. The third column begins at 340 and the third
    // row at y = 9, so blue is there, and the tile is cut off at 350.
    EXPECT_THAT((std::array{at(340, 9), at(339, 9), at(350, 9)}), testing::ElementsAre(kBlue, kRed, kBlack));
    EXPECT_EQ(at(419, 19), kBlue);
}

TEST_F(DrawingTest, TheRingUncoversClockwiseFromTheTop)
{
    Stage::add(ProgressRing::create("tile.png")).position({100, 100}).scale(5).percent(30);
    // 30 percent is 108 degrees. The points lie at about 45, 99, 146 and 315 degrees clockwise
    // from the top, so only the first two are uncovered.
    EXPECT_THAT((std::array{at(110, 110), at(120, 97), at(110, 85), at(90, 110)}),
                testing::ElementsAre(kGreen, kGreen, kBlack, kBlack));
}

TEST_F(DrawingTest, AWideWindowIsLetterBoxed)
{
    patch({-500, 0, 2000, 1200}, kRed);
    // The picture is scaled to the height and gets 360 of the 720 columns, leaving bars of 180.
    // The patch reaches beyond the design area on both sides and must not spill into them.
    const Bitmap window = stage.render({720, 600});
    EXPECT_THAT((std::array{window.at(179, 300), window.at(180, 300), window.at(539, 300), window.at(540, 300)}),
                testing::ElementsAre(kBlack, kRed, kRed, kBlack));
}

TEST_F(DrawingTest, ParticlesKeepToTheirCapacityAndDieOutAfterTheirDuration)
{
    package.write("burst.plist", R"({"capacity": 8, "rate": 100, "duration": 0.5, "life": [1, 0], "startSize": 9})");
    const auto burst = Stage::add(ParticleSystem::create("burst.plist", TextureCache::get("tile.png")));
    Stage::run(0.4f);
    // At a rate of 100 a second, 40 particles would be due by now, but the capacity is 8.
    EXPECT_EQ(stage.record().quadCount(), 8u);
    // Emission ends at 0.5 seconds and a particle lives for 1, so by 1.6 seconds the last one is
    // gone.
    Stage::run(1.2f);
    EXPECT_EQ(burst->particleCount(), 0u);
}

TEST_F(TextureCacheThreadedTest, LoadsAreDeliveredInAFrameAndInOrderUnlessCancelled)
{
    const LogCapture log;
    std::vector<const Texture*> delivered;
    const auto keep = [&](const Texture* texture) { delivered.push_back(texture); };
    TextureCache::loadAsync("tile.png", keep);
    // Withdraws only the request made before it, so three deliveries are expected and not four.
    TextureCache::cancelCallbacks();
    for (const char* name : {"absent.png", "tile.png", "tile.png"})
        TextureCache::loadAsync(name, keep);
    // Finishes the loading but calls nobody back: that is left to the next frame.
    TextureCache::waitForLoads();
    EXPECT_THAT(delivered, testing::IsEmpty());

    Stage::frame();
    const Texture* tile = TextureCache::get("tile.png");
    ASSERT_NE(tile, nullptr);
    // A failed load delivers null in its turn, and both requests for one picture get the same
    // texture.
    EXPECT_THAT(delivered, testing::ElementsAre(nullptr, tile, tile));
    EXPECT_THAT(Problems::all(), testing::ElementsAre(testing::HasSubstr("absent.png")));
}
