/*
 * Swaps whole screens and drives the game's regular updates. Each change builds a new scene around
 * one freshly made screen and gives it to the director, while `m_scene` remembers the latest
 * request. Once the logo is up, the frame hook updates network, model and timers, in that order.
 */
#include "app/GmSceneManager.h"

#include "app/Tags.h"
#include "app/screens/GmUIGameLoadingLayer.h"
#include "app/screens/LogoLayers.h"
#include "app/services/UrlImageManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "match/screen/GmHudlayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/TimerManager.h"

namespace {

Node* createScreen(ESceneType type)
{
    switch (type) {
    case ESceneType::ReconnectLogo: return makeNode<GmUIReConnectLogoLayer>();
    case ESceneType::Logo: return makeNode<GmUILogoLayer>();
    case ESceneType::Loading: return Handle(makeNode<GmUIGameLoadingLayer>()).tag(kScreenTag);
    case ESceneType::Lobby: return Handle(makeNode<GmUIMainLayer>()).tag(kScreenTag);
    case ESceneType::Match: return Handle(GmHudlayer::create()).tag(kScreenTag);
    }
    return nullptr;
}

} // namespace

GmSceneManager::~GmSceneManager()
{
    if (m_pInst == this)
        m_pInst = nullptr;
}

void GmSceneManager::Initialize()
{
    // `m_scene` starts as ReconnectLogo, so this first request for Logo differs from it and is not
    // ignored as a repeat.
    ChangeScene(ESceneType::Logo);
    Director::shared().setFrameHook(UpdateFrame);
}

void GmSceneManager::ChangeScene(ESceneType type)
{
    if (type == m_scene)
        return;
    logLine("%s( eType:%d)", "ChangeScene", static_cast<int>(type));
    // Image callbacks may belong to the old screen. They are cleared before the new screen is
    // built, so that those it registers while being made survive.
    if (UrlImageManager::m_pInst)
        UrlImageManager::m_pInst->ClearCallback();
    // Set before the screen is made, so that GetScene already names the new screen during its
    // construction.
    m_scene = type;

    Scene* scene = Scene::create();
    scene->addChild(createScreen(type));
    Director::shared().replaceScene(scene);
}

void GmSceneManager::TermimateProcess()
{
    Audio::shared().end();
    Director::shared().end();
}

void UpdateFrame()
{
    // The network manager does not exist until the loading services are created, though the hook
    // already runs during the logo.
    if (GmNetworkManager::m_pInst)
        GmNetworkManager::m_pInst->Update();
    if (GmClientModel::m_pInst)
        GmClientModel::m_pInst->Update();
    if (TimerManager::m_pInst)
        TimerManager::m_pInst->Update();
}
