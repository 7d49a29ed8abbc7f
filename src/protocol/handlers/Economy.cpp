#include "protocol/GmClientSelect.h"
#include "protocol/model/GmGameInfo.h"

void GmClientSelect::AddEconomyHandlers()
{
    Handle(Answer::NoticeGameInfoForNormal, &GmClientSelect::NoticeGameInfoForNormal);
    Acknowledge({Answer::ReqBuyGoldSucc, Answer::ReqBuyGoldFail, Answer::ReqAwardFail});
}

void GmClientSelect::NoticeGameInfoForNormal(OxMemStream& payload)
{
    GmGameInfo::m_pInst->Serialize(payload);
}
