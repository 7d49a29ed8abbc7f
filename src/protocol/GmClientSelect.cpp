/*
 * Builds the game session's handler table and ties the session to the client model. The
 * constructor registers the keep-alive echo and then one group of handlers per subject; waiting
 * switches the model's wait pop-up on and off.
 */
#include "protocol/GmClientSelect.h"

#include "protocol/ScreenEvents.h"
#include "protocol/model/GmClientModel.h"

void GmClientPacketEvtCallback::OnWaitStart()
{
    GmClientModel::m_pInst->GetScreens().ShowWaitPop(true);
}

void GmClientPacketEvtCallback::OnWaitEnd()
{
    GmClientModel::m_pInst->GetScreens().ShowWaitPop(false);
}

GmClientSelect::GmClientSelect()
{
    SetWaitCallback(&m_waitCallback);
    Handle(Answer::ReqGameKeepAlive, &GmClientSelect::ReqGameKeepAlive);
    AddSignInHandlers();
    AddMatchHandlers();
    AddWatchingHandlers();
    AddReplaysHandlers();
    AddEconomyHandlers();
    AddBadgesHandlers();
    AddManagersHandlers();
    AddProfileHandlers();
    AddSettingsHandlers();
    AddMailboxHandlers();
    AddGiftsHandlers();
    AddFriendsHandlers();
    AddDuelsHandlers();
    AddRankingsHandlers();
    AddAchievementsHandlers();
}

void GmClientSelect::OnIoDisconnect()
{
    logLine("OnIoDisconnect");
    // Nothing is shown or reopened here; the flag leaves that to the model's next update.
    GmClientModel::m_pInst->m_bNetworkOut = true;
}
