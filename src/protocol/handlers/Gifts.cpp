/*
 * Puts the outcome of a random gift into the model's gift fields and has the match screen show the
 * gift or the refusal; the mailbox uses the same fields, and m_bGiftFromKeep tells the two sources
 * apart.
 */
#include "match/screen/GmHudlayer.h"
#include "protocol/GmClientSelect.h"

void GmClientSelect::AddGiftsHandlers()
{
    Handle(Answer::ReqRandomGiftSucc, &GmClientSelect::ReqRandomGiftSucc);
    Handle(Answer::ReqRandomGiftFail, &GmClientSelect::ReqRandomGiftFail);
}

void GmClientSelect::ReqRandomGiftSucc(OxMemStream& payload)
{
    GmClientModel& model = *GmClientModel::m_pInst;
    model.m_nGiftExtra = payload.Read<uint8_t>();
    model.m_nGiftKind = payload.Read<int16_t>();
    payload >> model.m_nGiftValue >> model.m_sGiftItem;
    model.m_bGiftFromKeep = false;

    MatchScreen().with(&GmHudlayer::ShowResultAwardSelect, false).with(&GmHudlayer::ShowRandomGiftDirect, true);
    model.m_bKeepRefresh = true;
}

void GmClientSelect::ReqRandomGiftFail(OxMemStream& payload)
{
    // 0 would not do, because the mailbox's table of rewards counts its kinds from 0.
    constexpr int32_t kNoGift = -1;
    GmClientModel& model = *GmClientModel::m_pInst;
    const auto code = payload.Read<uint8_t>();
    model.ShowErr(code);
    model.m_nGiftKind = kNoGift;
    model.m_nGiftValue = model.m_nGiftExtra = model.m_sGiftItem = 0;
    model.m_bGiftFromKeep = false;

    MatchScreen().with(&GmHudlayer::OnGiftRefused, GmClientModel::GetErrText(code));
}
