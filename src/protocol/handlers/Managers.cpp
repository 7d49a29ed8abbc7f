/*
 * Handles the purchase and the change of a manager. A purchase stores the manager, takes the
 * table's price in diamonds and asks the server to switch to the new one; the answer to that
 * request then sets the current id.
 */
#include "app/tables/CommonDataList.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmClientSelect.h"
#include "protocol/handlers/Charge.h"
#include "protocol/model/GmClientModel.h"

void GmClientSelect::AddManagersHandlers()
{
    Handle(Answer::ReqBuyCharSucc, &GmClientSelect::ReqBuyCharSucc);
    Handle(Answer::ReqChangeManagerSucc, &GmClientSelect::ReqChangeManagerSucc);
    Acknowledge({Answer::ReqBuyCharFail, Answer::ReqChangeManagerFail});
}

void GmClientSelect::ReqBuyCharSucc(OxMemStream& payload)
{
    GmClientModel& model = *GmClientModel::m_pInst;
    const ManagerInfoJData* info = CommonDataList::m_pInst->GetManagerInfoJsonData(payload.Read<uint8_t>());
    const int64_t id = model.ItemCharAddArray(payload);
    // Both reads are done by now. Without a table row there is no price, and without an id there
    // is nothing to show or switch to, so neither the charge nor the request is made.
    if (!info || id == kNoId)
        return;
    Charge(model.m_MyInfo.m_nDia, info->diamond);
    Lobby()
        .with(&GmUIMainLayer::RefreshDiamondCount)
        .with(&GmUIMainLayer::RefreshManagerBuyPopByItemManager, model.FindItemManagerByID(id));
    ReqChangeManager(id);
}

void GmClientSelect::ReqChangeManagerSucc(OxMemStream& payload)
{
    payload >> GmClientModel::m_pInst->m_MyInfo.m_llCurManagerId;
    Lobby()
        .with(&GmUIMainLayer::RefreshMyCurrentManagerInfo)
        .with(&GmUIMainLayer::RefreshManagerBuyPopByCurrentItemManager);
}
