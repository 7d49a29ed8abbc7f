/*
 * Drives the shared Director for a test. The constructor gives it an empty scene, the touch
 * helpers and frames act on that scene, and the destructor resets it before it clears the caches.
 * `record` draws into a canvas, and `render` passes that canvas on to a display.
 */
#include "support/Stage.h"

#include "engine/core/Problems.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"

#include <gtest/gtest.h>

namespace {

void pressAndMove(Vec2 from, Vec2 to)
{
    constexpr int kSteps = 8;
    Director::shared().touchDown(from);
    for (int step = 1; step <= kSteps; ++step) {
        Director::shared().touchMove(mix(from, to, static_cast<float>(step) / kSteps));
        Stage::frame();
    }
}

} // namespace

Stage::Stage()
{
    Problems::clear();
    Director::shared().setDesignSize(kSize);
    Director::shared().replaceScene(Scene::create());
    frame(0);
}

Stage::~Stage()
{
    TextureCache::stopLoading();
    Director::shared().reset();
    // Counted after the reset, against a count that the member initializer took before the
    // constructor made its scene.
    EXPECT_EQ(Node::aliveCount(), m_nodesBefore) << "nodes have leaked";
    BitmapFont::clearCache();
    Font::clear();
    TextureCache::clear();
}

void Stage::run(float seconds)
{
    // A remainder takes a whole frame: 0.02 s runs two.
    for (float left = seconds; left > 0; left -= kFrameSeconds)
        frame();
}

void Stage::tap(Vec2 location)
{
    Director::shared().touchDown(location);
    Director::shared().touchUp(location);
}

void Stage::drag(Vec2 from, Vec2 to)
{
    pressAndMove(from, to);
    run(0.5f);
    Director::shared().touchUp(to);
}

void Stage::flick(Vec2 from, Vec2 to)
{
    pressAndMove(from, to);
    Director::shared().touchUp(to);
}

const Canvas& Stage::record(Size pixels)
{
    Director::shared().draw(m_canvas, pixels);
    return m_canvas;
}

Bitmap Stage::render(Size pixels)
{
    // Opened at the first call and then kept for the Stage's life.
    if (!m_display)
        m_display = Display::open(Display::Kind::Offscreen, "Stage", kSize, {});
    if (!m_display) {
        ADD_FAILURE() << "no offscreen display";
        return {static_cast<int>(kSize.width), static_cast<int>(kSize.height)};
    }
    m_display->draw(record(pixels));
    return m_display->readPixels();
}
