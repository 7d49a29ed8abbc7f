#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmClientSelect.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"

namespace {

/// The row of the keep table that names a reward, by its `KeepKind`.
constexpr int16_t kKeepRows[] = {3, 2, 4, 5, 6, 7, 8, 9};
constexpr int16_t kMysteryGiftRow = 0;

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

/// How much I have of that kind now; each travels in its own width. An unknown kind brings nothing.
void readStock(OxMemStream& payload, int16_t kind)
{
    DBUserTable& me = model().m_MyInfo;
    switch (kind) {
    case KeepKind::kDia: payload >> me.m_nDia; break;
    case KeepKind::kCoin: payload >> me.m_llCoin; break;
    // NOLINTNEXTLINE(bugprone-signed-char-misuse): a number, not a character
    case KeepKind::kHeart: GmGameInfo::m_pInst->m_nHeart = payload.Read<int8_t>(); break;
    case KeepKind::kFirstItem: payload >> me.m_sInItemCnt[0]; break;
    case KeepKind::kSecondItem: payload >> me.m_sInItemCnt[1]; break;
    case KeepKind::kThirdItem: payload >> me.m_sInItemCnt[2]; break;
    case KeepKind::kBeginnerTicket: payload >> me.m_sTicketCnt[0]; break;
    case KeepKind::kHighTicket: payload >> me.m_sTicketCnt[1]; break;
    default: break;
    }
}

void openGiftBox(int16_t kind, int16_t amount)
{
    model().m_nGiftKind = kind;
    model().m_sGiftItem = kind >= 0 && kind < std::ssize(kKeepRows) ? kKeepRows[kind] : kMysteryGiftRow;
    model().m_nGiftValue = amount;
    model().m_nGiftExtra = 0;
    model().m_bGiftFromKeep = true;
    Lobby().with(&GmUIMainLayer::ShowRandomGiftDirect, true);
}

} // namespace

void GmClientSelect::AddMailboxHandlers()
{
    Handle(Answer::ReqKeepSucc, &GmClientSelect::ReqKeepSucc);
    Handle(Answer::ReqKeepFail, &GmClientSelect::ReqKeepFail);
    Handle(Answer::ReqOpenKeepSucc, &GmClientSelect::ReqOpenKeepSucc);
    Handle(Answer::NoticeKeepInvalid, &GmClientSelect::NoticeKeepInvalid);
    Handle(Answer::ReqUseKeepSucc, &GmClientSelect::ReqUseKeepSucc);
    Handle(Answer::ReqUserKeepArraySucc, &GmClientSelect::ReqUserKeepArraySucc);
    Acknowledge({Answer::ReqOpenKeepFail, Answer::ReqUseKeepFail, Answer::ReqUserKeepArrayFail});
}

void GmClientSelect::ReqKeepSucc(OxMemStream& payload)
{
    model().KeepSerialize(payload);
    Lobby().with(&GmUIMainLayer::RefreshKeep);
}

void GmClientSelect::ReqKeepFail(OxMemStream& payload)
{
    model().ShowErr(payload.Read<uint8_t>());
}

void GmClientSelect::ReqOpenKeepSucc(OxMemStream& /*payload*/)
{
    model().SetAllKeepOpenStatus();
    Lobby().with(&GmUIMainLayer::RefreshKeep);
}

void GmClientSelect::NoticeKeepInvalid(OxMemStream& /*payload*/)
{
    ReqKeep();
}

void GmClientSelect::ReqUseKeepSucc(OxMemStream& payload)
{
    const auto keepId = payload.Read<int64_t>();
    const auto kind = payload.Read<int16_t>();
    const auto amount = payload.Read<int16_t>();
    const bool boxed = payload.Read<uint8_t>() != 0;
    readStock(payload, kind);
    // The counter of a boxed gift waits for the box to open.
    if (!boxed || kind == KeepKind::kHeart)
        Lobby().with(&GmUIMainLayer::RefreshCountOf, kind);
    model().RemoveKeepById(keepId);
    Lobby().with(&GmUIMainLayer::RefreshKeep);
    if (boxed)
        openGiftBox(kind, amount);
}

void GmClientSelect::ReqUserKeepArraySucc(OxMemStream& payload)
{
    DBUserTable& me = model().m_MyInfo;
    payload >> me.m_llCoin >> me.m_nDia >> me.m_sInItemCnt >> me.m_sTicketCnt >> model().m_nHeartTmp;
    GmGameInfo::m_pInst->m_nHeart = model().m_nHeartTmp;
    model().RemoveAllUseEnableKeep();
    Lobby()
        .with(&GmUIMainLayer::RefreshBalances)
        .with(&GmUIMainLayer::RefreshInItemCnt)
        .with(&GmUIMainLayer::RefreshTicketCount)
        .with(&GmUIMainLayer::RefreshKeep);
    // The answer does not say which gifts were taken, and those of the other panel are still mine.
    ReqKeep();
}
