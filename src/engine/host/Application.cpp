/*
 * Brackets a run of the engine: settings are loaded at the start, and the shared state is torn
 * down at the end.
 */
#include "engine/host/Application.h"

#include "engine/core/Heap.h"
#include "engine/core/UserDefaults.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Font.h"

Application::Application()
{
    Heap::releaseLargeBlocksAtOnce();
    UserDefaults::shared().load();
}

Application::~Application()
{
    // Loading stops before the texture cache is cleared, and settings are flushed last, so changes
    // made during teardown are saved too.
    TextureCache::stopLoading();
    Director::shared().reset();
    BitmapFont::clearCache();
    Font::clear();
    TextureCache::clear();
    UserDefaults::shared().flush();
}
