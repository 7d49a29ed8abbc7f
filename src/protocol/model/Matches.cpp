/*
 * Prepares the board and players for a match. The calls build on each other: a reset empties the
 * board, `AddPlayer` seats each player and records the colours, and the start position and turn
 * check then rely on those colours.
 */
#include "match/board/Board.h"
#include "protocol/model/GmClientModel.h"

void GmClientModel::ResetMatch()
{
    ResetClocks();
    m_pBoard->ClearBoardUser();
    m_pBoard->Init();
}

BoardUser& GmClientModel::AddPlayer(BoardUser user)
{
    (user.m_bMe ? m_cMyColor : m_cOtherColor) = user.m_cColor;
    return m_pBoard->AddBoardUser(std::move(user));
}

BoardUser& GmClientModel::AddLocalPlayer(int64_t id, const std::string& nick, int8_t color, bool me)
{
    BoardUser user;
    user.m_llUserId = id;
    user.m_strNick = nick;
    user.m_cColor = color;
    user.m_bMe = me;
    user.m_sRegion = user.m_sStoneKind = 0;
    user.m_nStoneCnt = 0;
    return AddPlayer(std::move(user));
}

void GmClientModel::ReadStartPosition(OxMemStream& payload)
{
    m_pBoard->ReadCells(payload);
    // Counts my colour or its opposite, not the player's own colour field, so both players must be
    // seated first.
    for (BoardUser& user : m_pBoard->m_Users)
        user.m_nStoneCnt = m_pBoard->CountStones(user.m_bMe ? m_cMyColor : Board::GetOtherType(m_cMyColor));
}

bool GmClientModel::IsPlayersTurn() const
{
    return !IsOnlooker() && m_pBoard->m_cTurn == m_cMyColor;
}
