/*
 * Passes display requests for the whole board on to its stones, one loop per request. For hints,
 * each stone's flag is set before its picture is updated, because the picture is drawn from that
 * flag.
 */
#include "match/board/Board.h"
#include "match/screen/GmHudlayer.h"

void Board::UpdateImediate()
{
    for (Stone* stone : GetPlayingStones())
        stone->UpdateImediate();
}

void Board::ShowEnablePlace()
{
    for (Stone* stone : GetPlayingStones()) {
        // When m_cTurn is no colour, LegalMove refuses every cell, so this puts all the hints out.
        stone->SetEnablePlace(LegalMove(stone->m_cRow, stone->m_cCol, m_cTurn));
        stone->UpdateEnablePlace();
    }
}

void Board::HideEnablePlace()
{
    for (Stone* stone : GetPlayingStones()) {
        stone->SetEnablePlace(false);
        stone->UpdateEnablePlace();
    }
}

void Board::ShowAllStone(bool show)
{
    for (Stone* stone : GetPlayingStones())
        stone->Show(show);
}

void Board::SetAlphaAllStone()
{
    for (Stone* stone : GetPlayingStones())
        stone->SetOpacity(0);
}

void Board::ActionFadeOutAllStone(float seconds)
{
    for (Stone* stone : GetPlayingStones())
        stone->ActionFadeOutAllStone(seconds);
}

void Board::ShowRandomLightEff(const std::vector<Stone*>& stones)
{
    for (Stone* stone : stones)
        stone->PlayRandomLightEffect();
}

void Board::SetCompleteMission(int8_t mission)
{
    // kNoMission is stored like any other value, but goes unannounced.
    m_cCompleteMission = mission;
    if (mission != kNoMission)
        MatchScreen().with(&GmHudlayer::ShowCompleteMission);
}
