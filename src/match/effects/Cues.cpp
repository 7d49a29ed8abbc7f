/*
 * Carries out the queued steps that move the match along: hints, a manager's comment, the result
 * screen and leaving the room. Most act once, in Start; leaving acts in End, after any wait for
 * the session.
 */
#include "match/effects/Cues.h"

#include "app/GmSceneManager.h"
#include "match/screen/GmHudlayer.h"
#include "protocol/GmNetworkManager.h"

void BoardEnablePosShow::Start()
{
    // The turn may have run out before the hints came.
    if (GmClientModel::m_pInst->IsPlayersTurn())
        MatchBoard().ShowEnablePlace();
}

void BoardManagerShowHide::Start()
{
    MatchScreen().with(&GmHudlayer::PlayManager, m_eWhen);
}

void BoardGameResultReserve::Start()
{
    MatchScreen().with(&GmHudlayer::ShowResultPop, m_cResult);
}

bool BoardLeaveRoomPktReserve::DontDoUpdate(float dt)
{
    const GmClientSelect* session = ConnectedGameSession();
    // Returning before the base call adds no time to the clock, so the remaining delay is kept in
    // full. A guest never waits.
    if (!GmClientModel::m_pInst->m_bGuest && session && session->IsExistPacketWait())
        return false;
    return BoardReserve::DontDoUpdate(dt);
}

void BoardLeaveRoomPktReserve::End()
{
    if (GmClientModel::m_pInst->m_bGuest)
        GmSceneManager::m_pInst->ChangeScene(ESceneType::Lobby);
    else
        SendWhenConnected(&GmClientSelect::ReqLeaveRoom);
}
