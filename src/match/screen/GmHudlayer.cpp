#include "match/screen/GmHudlayer.h"

#include "framework/ui/OxLuaUIManager.h"
#include "lobby/popups/GmUINetworkOut.h"

bool GmHudlayer::init()
{
    setTouchEnabled(true);
    Publish();
    OnInitGameData();
    return Layer::init();
}

void GmHudlayer::onEnter()
{
    Layer::onEnter();
    GmUINetworkOut::AddTo(*this);
    scheduleUpdate();
}

void GmHudlayer::onExit()
{
    unscheduleUpdate();
    StopClockSound();
    HideMessageBox();
    // If the next match has begun already, the board is its own.
    if (m_pInst == this) {
        MatchBoard().ClearStones();
        MatchBoard().ClearBoardUser();
    }
    Withdraw();
    Layer::onExit();
}

void GmHudlayer::UpdateCustom(float dt)
{
    GmClientModel& model = *GmClientModel::m_pInst;
    model.m_fServerGameTime += dt;
    model.m_fGameTime += dt;
    UpdateGameTime();
    MatchBoard().Update(dt);
    OxLuaUIManager::m_pInst->Update(dt);
}

void GmHudlayer::HideMessageBox()
{
    m_pMsgBox.with(&MessageBox::Hide);
}
