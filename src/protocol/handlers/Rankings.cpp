#include "protocol/GmClientSelect.h"

void GmClientSelect::AddRankingsHandlers()
{
    Acknowledge({Answer::ReqMyLeagueRankByOffsetFail, Answer::ReqRegionChangeByDiamondFail, Answer::ReqLadderRankFail});
}
