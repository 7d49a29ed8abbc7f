/*
 * Answers coupon and Play Games requests made by the player. Success updates the balances or the
 * settings popup and confirms with a lobby box. Failure is sorted by a code byte, and the codes
 * that matter are the constants below. A link refused because the player has another account
 * becomes a question, whose handler carries the id of that account.
 */
#include "app/Captions.h"
#include "app/tables/CommonDataList.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/popups/GmUISettingPop.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmClientSelect.h"
#include "protocol/handlers/Refusals.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr uint8_t kCouponUnknown = 2;
constexpr uint8_t kCouponUsed = 16;
/// The Play Games player already has another account.
constexpr uint8_t kLinkedElsewhere = 3;

} // namespace

void GmClientSelect::AddSettingsHandlers()
{
    Handle(Answer::ReqCouponAwardSucc, &GmClientSelect::ReqCouponAwardSucc);
    Handle(Answer::ReqCouponAwardFail, &GmClientSelect::ReqCouponAwardFail);
    Handle(Answer::ReqGPGSyncSucc, &GmClientSelect::ReqGPGSyncSucc);
    Handle(Answer::ReqGPGSyncFail, &GmClientSelect::ReqGPGSyncFail);
    Acknowledge({Answer::ReqChangeLangSucc, Answer::ReqChangeLangFail});
}

void GmClientSelect::ReqCouponAwardSucc(OxMemStream& payload)
{
    DBUserTable& me = GmClientModel::m_pInst->m_MyInfo;
    payload >> me.m_llCoin >> me.m_nDia;
    Lobby()
        .with(&GmUIMainLayer::RefreshBalances)
        .with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::CouponRedeemed));
}

void GmClientSelect::ReqCouponAwardFail(OxMemStream& payload)
{
    // Code 16 brings up the box for a used coupon, while a code such as 5 stays silent.
    ShowRefusal(payload.Read<uint8_t>(), {{kCouponUnknown, Text::CouponInvalid}, {kCouponUsed, Text::CouponUsed}});
}

void GmClientSelect::ReqGPGSyncSucc(OxMemStream& /*payload*/)
{
    FindPop<GmUISettingPop>(Lobby()).with(&GmUISettingPop::RefreshGPGBtns).with(&GmUISettingPop::RefreshIds);
    Lobby().with(&GmUIMainLayer::SetMessageBoxS,
                 MsgBoxData::Notice(Text::PlayGamesLinked, std::make_unique<MsgBoxEvtHandlerGPGSyncSucc>()));
}

void GmClientSelect::ReqGPGSyncFail(OxMemStream& payload)
{
    // The account fields below are read for this one code; for others the handler stops at the
    // first byte.
    if (payload.Read<uint8_t>() != kLinkedElsewhere)
        return;
    std::string playerId, nick;
    int64_t accountId = kNoId;
    int32_t experience = 0;
    // playerId is not used afterwards, but it has to be read to reach the fields behind it.
    payload >> playerId >> accountId >> nick >> experience;

    // The answer holds experience, not a level, so the level shown in the question is worked out
    // here.
    const int level = CommonDataList::m_pInst->GetLvByExp(experience);
    // The account id is copied into the handler because the player replies after this method and
    // its locals are gone.
    Lobby().with(&GmUIMainLayer::SetMessageBoxS,
                 MsgBoxData::Question(formatText(Text::AskSwitchAccount, level, nick),
                                      std::make_unique<MsgBoxEvtHandlerGPGOverWriteSync>(accountId)));
}
