#include "app/screens/GmUIGameLoadingLayer.h"

#include "app/GmApplication.h"
#include "lobby/popups/GmUINetworkOut.h"
#include "protocol/GmNetworkManager.h"

bool GmUIGameLoadingLayer::init()
{
    setKeyEnabled(true);
    Publish();
    GmApplication::m_pInst->CreateLoadingServices();
    return ColorLayer::init();
}

void GmUIGameLoadingLayer::onExit()
{
    ShowOutNetwork(false, true);
    Withdraw();
    HideMessageBox();
    ColorLayer::onExit();
}

void GmUIGameLoadingLayer::ShowOutNetwork(bool show, bool remove)
{
    GmUINetworkOut::ShowOn(*this, show, remove);
}

void GmUIGameLoadingLayer::ReqLoginServerConnect()
{
    logLine("%s", "ReqLoginServerConnect");
    if (!GmNetworkManager::m_pInst->CreateLoginSession())
        ShowOutNetwork(true, false);
}

void GmUIGameLoadingLayer::OnNetworkFail()
{
    ShowOutNetwork(true, false);
}

void GmUIGameLoadingLayer::OnNetworkSuccess()
{
    ReqLoginServerConnect();
}

void GmUIGameLoadingLayer::SetMessageBoxS(MsgBoxData request)
{
    // A new box each time, so that it lies over whatever has opened since.
    m_messageBox.remove();
    addChild(m_messageBox = MessageBox::create(MessageBox::kLoading));
    m_messageBox->Show(std::move(request));
}

void GmUIGameLoadingLayer::HideMessageBox()
{
    m_messageBox.with(&MessageBox::Hide);
}
