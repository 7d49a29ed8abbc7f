/*
 * Shows the logo on two screens that share one backdrop: the first adds up frame times and moves
 * on to loading, the other is published while it stands so that other code can reach it.
 */
#include "app/screens/LogoLayers.h"

#include "app/GmSceneManager.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Handle.h"

namespace {

constexpr const char* kLogoPicture = "images/glenhart_CI_In.png";
constexpr float kLogoSeconds = 1.3f;

} // namespace

bool LogoBackdrop::init()
{
    addChild(Handle(Sprite::create(kLogoPicture)).position(size().center()));
    return ColorLayer::init();
}

bool GmUILogoLayer::init()
{
    // The result is kept so that the preloading runs before it is returned.
    const bool made = LogoBackdrop::init();
    // Nothing else happens under the logo, so no later frame need wait for a picture.
    TextureCache::preloadFolders(kPictureFolders);
    return made;
}

void GmUILogoLayer::update(float dt)
{
    // Whole frames are added, so the change comes on the first frame past 1.3 seconds.
    m_elapsed += dt;
    if (m_elapsed > kLogoSeconds)
        GmSceneManager::m_pInst->ChangeScene(ESceneType::Loading);
}

bool GmUIReConnectLogoLayer::init()
{
    Publish();
    return LogoBackdrop::init();
}

void GmUIReConnectLogoLayer::onExit()
{
    Withdraw();
    LogoBackdrop::onExit();
}
