/*
 * Puts up a notice over a screen when the connection is lost or the servers are being checked, and
 * lets a tap decide what follows. During a server check the tap ends the app. After a lost
 * connection it drops the game session, then either starts over from the logo, if the loading
 * screen was up, or tries to reconnect.
 */
#include "lobby/popups/GmUINetworkOut.h"

#include "app/Captions.h"
#include "app/GmSceneManager.h"
#include "platform/DeviceData.h"
#include "protocol/GmNetworkManager.h"

void GmUINetworkOut::AddTo(Node& screen)
{
    if (!FindPop<GmUINetworkOut>(&screen))
        screen.addChild(create(), kNetworkOutZOrder);
}

void GmUINetworkOut::ShowOn(Node& screen, bool show, bool remove, Mode mode)
{
    if (show)
        AddTo(screen);
    const Handle<GmUINetworkOut> pop = FindPop<GmUINetworkOut>(&screen);
    if (!pop)
        return;
    // The mode is set first, since `ShowUI` chooses the visible panel by it.
    pop->m_nOutMode = mode;
    pop->ShowUI(show);
    if (remove)
        pop.remove();
}

bool GmUINetworkOut::init()
{
    TakeLayout(kTag, EJSON_UI::NetworkOut, "eJson_NetworkOut");
    SetCaptions(m_pRoot, {
                             {"back_panel/title", Text::NetworkOutTitle},
                             {"back_panel/tip", Text::NetworkOutTip},
                             {"server_check/title01", Text::ServerCheckTitle},
                             {"server_check/tip", Text::ServerCheckTip},
                         });
    return GmUITouchGroup::init();
}

void GmUINetworkOut::ShowUI(bool show)
{
    if (m_pRoot.parent() != this)
        return; // The next screen has taken the layout.
    m_pRoot.visible(show).tappable(show, this, &GmUINetworkOut::touchNotNetwork);
    find(m_pRoot, "back_panel").visible(m_nOutMode == Mode::ConnectionLost);
    find(m_pRoot, "server_check").visible(m_nOutMode == Mode::ServerCheck);
}

void GmUINetworkOut::touchNotNetwork(Widget& /*sender*/)
{
    if (m_nOutMode == Mode::ServerCheck)
        return GmSceneManager::TermimateProcess();

    // The old game session is released before both ways on, the reconnection and the fresh start.
    GmNetworkManager::m_pInst->ReleaseGameSession();
    if (GmSceneManager::m_pInst->GetScene() != ESceneType::Loading)
        return Reconnect();

    // Nobody is signed in yet, so everything starts again.
    GmNetworkManager::m_pInst->ReleaseLoginSession();
    GmSceneManager::m_pInst->ChangeScene(ESceneType::Logo);
}

void GmUINetworkOut::Reconnect()
{
    // Without a network no reconnection is tried. That case and a failed attempt both end the app.
    if (DeviceData::m_pInst->GetNetworkStat() == NetworkState::NotConnected || !GmNetworkManager::m_pInst->Reconnect())
        return GmSceneManager::TermimateProcess();
    ShowUI(false);
    GmSceneManager::m_pInst->ChangeScene(ESceneType::ReconnectLogo);
}
