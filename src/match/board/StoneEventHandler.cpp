/*
 * Turns a tap into a move in one of two ways. In an ordinary match it only sends the request; in
 * tutorial and guest play it stops the turn effects and the clock, then plays the move locally.
 */
#include "match/board/StoneEventHandler.h"

#include "match/screen/GmHudlayer.h"
#include "protocol/GmNetworkManager.h"

void StoneEventHandler::OnClick(const Vec2& /*point*/)
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    if (!MatchScreen() || !model.IsPlayersTurn() || MatchScreen()->IsTutorialManagerSpeaking())
        return;
    if (!model.m_bTutorial && !model.m_bGuest) {
        SendWhenConnected(&GmClientSelect::ReqReverce, m_cRow, m_cCol);
        return;
    }
    // Only guest play is checked against the rules here; a tutorial tap goes straight on to
    // OnReversi.
    if (model.m_bGuest && !MatchBoard().LegalMove(m_cRow, m_cCol, model.m_cMyColor))
        return;
    MatchScreen()
        .with(&GmHudlayer::StopAllTurnEffect)
        .with(&GmHudlayer::StopWatch)
        .with(&GmHudlayer::OnReversi, model.m_cMyColor, m_cRow, m_cCol)
        .with(&GmHudlayer::RefreshBoardStoneCount);
}
