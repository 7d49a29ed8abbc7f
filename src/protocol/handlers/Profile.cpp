/*
 * Takes the server's answers about the player's own profile and writes them into the shared
 * GmClientModel, mostly its m_MyInfo record. A handler reads its fields in the order the payload
 * holds them, stores them, and then has the lobby redraw what changed, so the model must be
 * updated before the refresh call. Ticker news takes another path: it is turned into one line of
 * text here and queued in the model.
 */
#include "app/Captions.h"
#include "app/tables/CommonDataList.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmClientSelect.h"
#include "protocol/model/GmClientModel.h"

namespace {

// The values are cast straight from a payload byte, so the order is part of the protocol: 0 is
// RegionLeader and 3 is WinningStreak. A new kind belongs at the end, or the later ones shift.
enum class TickerKind : uint8_t { RegionLeader, PerfectGame, BadgeMastered, WinningStreak, WorldLeague };

DBUserTable& myInfo()
{
    return GmClientModel::m_pInst->m_MyInfo;
}

std::string readRegionLeader(const std::string& nick, OxMemStream& payload)
{
    std::string region;
    // The region id is read in its own statement, before the number in the return line. Two Reads
    // among the arguments of one call would run in an unspecified order and could swap the fields.
    if (!CommonDataList::m_pInst->GetRegionString(payload.Read<int16_t>(), region))
        return {};
    return formatText(Text::TickerRegionLeader, region, nick, payload.Read<int32_t>());
}

/// Empty for an unknown kind or region.
std::string readTickerNotice(OxMemStream& payload)
{
    // A byte outside the enum is legal in this cast because the underlying type is fixed. A 9, for
    // instance, matches no case and ends at the empty string below.
    const auto kind = static_cast<TickerKind>(payload.Read<uint8_t>());
    const auto nick = payload.Read<std::string>();
    switch (kind) {
    case TickerKind::RegionLeader: return readRegionLeader(nick, payload);
    case TickerKind::PerfectGame: return formatText(Text::TickerPerfectGame, nick);
    case TickerKind::BadgeMastered: return formatText(Text::TickerBadgeMastered, nick);
    case TickerKind::WinningStreak: return formatText(Text::TickerWinningStreak, nick, payload.Read<int32_t>());
    case TickerKind::WorldLeague: return formatText(Text::TickerWorldLeague, nick);
    }
    return {};
}

} // namespace

void GmClientSelect::AddProfileHandlers()
{
    Handle(Answer::ReqChangeNickSucc, &GmClientSelect::ReqChangeNickSucc);
    Handle(Answer::ReqInitRecordSucc, &GmClientSelect::ReqInitRecordSucc);
    Handle(Answer::ReqInitRecordFail, &GmClientSelect::ReqInitRecordFail);
    Handle(Answer::ReqTutorialCompleteSucc, &GmClientSelect::ReqTutorialCompleteSucc);
    Handle(Answer::ReqTutorialCompleteFail, &GmClientSelect::ReqTutorialCompleteFail);
    Handle(Answer::ReqAppellationSucc, &GmClientSelect::ReqAppellationSucc);
    Handle(Answer::ReqMyAppellationListSucc, &GmClientSelect::ReqMyAppellationListSucc);
    Handle(Answer::NoticeAppellation, &GmClientSelect::NoticeAppellation);
    Handle(Answer::NoticeInformM, &GmClientSelect::NoticeInformM);
    Acknowledge({Answer::ReqChangeNickFail, Answer::ReqAppellationFail, Answer::ReqUpdateUserInfoSucc,
                 Answer::ReqUpdateUserInfoFail, Answer::ReqMyAppellationListFail});
}

void GmClientSelect::ReqChangeNickSucc(OxMemStream& payload)
{
    payload >> myInfo().m_strNick >> myInfo().m_nDia;
    Lobby().with(&GmUIMainLayer::RefreshNickName).with(&GmUIMainLayer::RefreshDiamondCount);
}

void GmClientSelect::ReqInitRecordSucc(OxMemStream& payload)
{
    DBUserTable& me = myInfo();
    payload >> me.m_nDia;
    // The payload carries just the new diamond balance, so the record is zeroed here.
    me.m_nWin = me.m_nLose = me.m_nDraw = 0;
    Lobby().with(&GmUIMainLayer::RefreshDiamondCount).with(&GmUIMainLayer::RefreshMyRecord);
}

void GmClientSelect::ReqInitRecordFail(OxMemStream& payload)
{
    GmClientModel::m_pInst->ShowErr(payload.Read<uint8_t>());
}

void GmClientSelect::ReqTutorialCompleteSucc(OxMemStream& payload)
{
    payload >> myInfo().m_llFlags;
    // Ends the tutorial state that enterGame in the sign-in handlers switched on.
    GmClientModel::m_pInst->m_bTutorial = false;
    ReqKeep();
}

void GmClientSelect::ReqTutorialCompleteFail(OxMemStream& payload)
{
    GmClientModel::m_pInst->ShowErr(payload.Read<uint8_t>());
}

void GmClientSelect::ReqAppellationSucc(OxMemStream& payload)
{
    payload >> myInfo().m_sAppellation;
    Lobby().with(&GmUIMainLayer::RefreshAppellations);
}

void GmClientSelect::ReqMyAppellationListSucc(OxMemStream& payload)
{
    std::vector<int16_t>& titles = GmClientModel::m_pInst->m_vecAppellation;
    // Emptied first, so titles from an earlier answer cannot stay beside the new ones.
    titles.clear();
    payload.ReadList<int16_t>(titles);
    Lobby().with(&GmUIMainLayer::ShowAppellationlistPop, true);
}

void GmClientSelect::NoticeAppellation(OxMemStream& payload)
{
    GmClientModel::m_pInst->NoticeAppellation(payload.Read<int16_t>());
    Lobby().with(&GmUIMainLayer::CheckAppellations);
}

void GmClientSelect::NoticeInformM(OxMemStream& payload)
{
    // An unknown kind or region still reaches AddNoticeString, as an empty string.
    GmClientModel::m_pInst->AddNoticeString(readTickerNotice(payload));
}
