#include "protocol/handlers/LiveScreens.h"

#include "app/Captions.h"
#include "app/GmSceneManager.h"
#include "app/screens/GmUIGameLoadingLayer.h"
#include "app/screens/LogoLayers.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/popups/GmUINetworkOut.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "match/screen/GmHudlayer.h"

namespace {

/// While one screen gives way to another both exist, but they share the pop-up's layout and only the newer will be
/// seen.
void showOnNewestScreen(GmUINetworkOut::Mode mode)
{
    Node* screen = nullptr;
    switch (GmSceneManager::m_pInst->GetScene()) {
    case ESceneType::ReconnectLogo: screen = GmUIReConnectLogoLayer::m_pInst; break;
    case ESceneType::Logo: break;
    case ESceneType::Loading: screen = GmUIGameLoadingLayer::m_pInst; break;
    case ESceneType::Lobby: screen = GmUIMainLayer::m_pInst; break;
    case ESceneType::Match: screen = GmHudlayer::m_pInst; break;
    }
    if (screen)
        GmUINetworkOut::ShowOn(*screen, true, false, mode);
}

} // namespace

void LiveScreens::ShowOutNetwork()
{
    showOnNewestScreen(GmUINetworkOut::Mode::ConnectionLost);
}

void LiveScreens::ShowServerOut()
{
    showOnNewestScreen(GmUINetworkOut::Mode::ServerCheck);
}

void LiveScreens::ShowWaitPop(bool show)
{
    Lobby().with(&GmUIMainLayer::ShowWaitPop, show);
}

void LiveScreens::RefreshHeartCount()
{
    Lobby().with(&GmUIMainLayer::RefreshHeartCount);
}

void LiveScreens::ShowError(const std::string& message)
{
    Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(message));
}

void LiveScreens::HideTermsPop()
{
    LoadingScreen().with(&GmUIGameLoadingLayer::ShowTermsPop, false);
}

void LiveScreens::ShowUpdateBox()
{
    // The sign-in ends here, so the reason stays on the status line after the box has gone.
    LoadingScreen().with(&GmUIGameLoadingLayer::SetLoadingStr, textOf(Text::UpdateRequired));
    LoadingScreen().with(&GmUIGameLoadingLayer::SetMessageBoxS,
                         MsgBoxData::Notice(Text::UpdateRequired, std::make_unique<MsgBoxEvtHandlerGoUpdate>()));
}
