#include "match/screen/GmHudlayer.h"

bool GmHudlayer::init()
{
    setTouchEnabled(true);
    Publish();
    return Layer::init();
}

void GmHudlayer::onExit()
{
    HideMessageBox();
    Withdraw();
    Layer::onExit();
}

void GmHudlayer::HideMessageBox()
{
    m_pMsgBox.with(&MessageBox::Hide);
}

void GmHudlayer::onEnter()
{
    Layer::onEnter();
    scheduleUpdate();
}

void GmHudlayer::UpdateCustom(float dt)
{
    MatchBoard().Update(dt);
}
