#include "lobby/screen/GmUIMainLayer.h"

#include "lobby/popups/GmUIWaiting.h"

bool GmUIMainLayer::init()
{
    Publish();
    addChild(m_messageBox = MessageBox::create(MessageBox::kLobby));
    addChild(GmUIWaiting::create());
    return Layer::init();
}

void GmUIMainLayer::onExit()
{
    ShowWaitPop(false);
    HideMessageBox();
    Withdraw();
    Layer::onExit();
}

void GmUIMainLayer::ShowWaitPop(bool show)
{
    FindPop<GmUIWaiting>(this).with(&GmUIWaiting::ShowUI, show);
}

void GmUIMainLayer::ShowMessageBoxS(MsgBoxData request)
{
    m_messageBox->Show(std::move(request));
}

void GmUIMainLayer::HideMessageBox()
{
    m_messageBox->Hide();
}
