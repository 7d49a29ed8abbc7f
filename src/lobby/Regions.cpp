/*
 * Names regions, requests the league ranking in pages and decides what a player who wants to move
 * region gets to see. The box for a move either states the obstacle or asks for consent and
 * carries the handler for the chosen region.
 */
#include "lobby/Regions.h"

#include "app/Captions.h"
#include "app/tables/CommonDataList.h"
#include "lobby/ConfirmHandlers.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr int kMovePrice = 10;

} // namespace

std::string RegionName(int region)
{
    std::string name = kBlank;
    CommonDataList::m_pInst->GetRegionString(region, name);
    return name;
}

void AskForMyLeague(int32_t offset)
{
    const bool withMyRank = offset == 0;
    SendWhenConnected(&GmClientSelect::ReqMyLeagueRankByOffset, offset, int8_t{withMyRank});
}

MsgBoxData RegionMoveBox(int region, bool diaIcon)
{
    const DBUserTable& me = GmClientModel::m_pInst->m_MyInfo;
    // Being in the world league and wanting to go there both rule out a move, however many
    // diamonds there are.
    if (me.m_sRegion == kWorldLeague || region == kWorldLeague)
        return MsgBoxData::Notice(Text::WorldLeagueNoMove);
    if (me.m_sRegion == region)
        return MsgBoxData::Notice(Text::AlreadyInRegion);
    if (me.m_nDia < kMovePrice)
        return NeedDiamondsBox();

    MsgBoxData offer =
        MsgBoxData::Question(formatText(Text::AskMoveRegion, kMovePrice),
                             std::make_unique<MsgBoxEvtHandlerChangeRegionByDia>(static_cast<int16_t>(region)));
    offer.diaIcon = diaIcon;
    return offer;
}
