/*
 * Keeps the player's diamonds, coins and hearts in step with the server. Diamonds and coins live
 * in the model's profile and hearts in GmGameInfo; the handlers overwrite them from the packet and
 * then ask the lobby to redraw the counts. The reward for a review is the exception, since its
 * amount is added here and not read from the packet. Several heart answers also pause for a
 * moment.
 */
#include "app/Captions.h"
#include "engine/core/Clock.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmClientSelect.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"

#include <limits>

namespace {

/// The game stands still for this long when the server has changed the hearts.
constexpr int kHeartPauseMilliseconds = 100;
// The client adds this by itself: takeReviewReward gets no balance from the packet.
constexpr int32_t kReviewDia = 10;

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

void takeHearts(uint8_t hearts)
{
    GmGameInfo::m_pInst->m_nHeart = hearts;
    Lobby().with(&GmUIMainLayer::RefreshHeartCount);
}

void takeReviewReward()
{
    DBUserTable& me = model().m_MyInfo;
    // The balance is lowered before the addition, so the sum cannot overflow. From 2147483640 it
    // is first cut to 2147483637 and ends at 2147483647; from 50 it simply becomes 60.
    me.m_nDia = std::min(me.m_nDia, std::numeric_limits<int32_t>::max() - kReviewDia) + kReviewDia;
    // NoticeGameOver looks at this flag and stops asking for a review once it is set.
    me.m_llFlags |= ProfileFlag::kReviewRewarded;

    MsgBoxData thanks = MsgBoxData::Notice(std::string());
    thanks.kind = MsgBoxData::Kind::ReviewThanks;
    Lobby().with(&GmUIMainLayer::RefreshDiamondCount).with(&GmUIMainLayer::SetMessageBoxS, std::move(thanks));
}

} // namespace

void GmClientSelect::AddEconomyHandlers()
{
    Handle(Answer::ReqBuyCoinSucc, &GmClientSelect::ReqBuyCoinSucc);
    Handle(Answer::ReqBuyCoinFail, &GmClientSelect::ReqBuyCoinFail);
    Handle(Answer::ReqChargeHeartByDiamondSucc, &GmClientSelect::ReqChargeHeartByDiamondSucc);
    Handle(Answer::ReqChargeHeartByDiamondFail, &GmClientSelect::ReqChargeHeartByDiamondFail);
    Handle(Answer::NoticeUserSimpleInfo, &GmClientSelect::NoticeUserSimpleInfo);
    Handle(Answer::ReqAwardSucc, &GmClientSelect::ReqAwardSucc);
    Handle(Answer::NoticeHeartRefresh, &GmClientSelect::NoticeHeartRefresh);
    Handle(Answer::NoticeGameInfoForNormal, &GmClientSelect::NoticeGameInfoForNormal);
    Handle(Answer::ReqRechargeAbleHeartCntSucc, &GmClientSelect::ReqRechargeAbleHeartCntSucc);
    Handle(Answer::ReqRechargeAbleHeartCntFail, &GmClientSelect::ReqRechargeAbleHeartCntFail);
    Acknowledge({Answer::ReqBuyGoldSucc, Answer::ReqBuyGoldFail, Answer::ReqAwardFail});
}

void GmClientSelect::ReqBuyCoinSucc(OxMemStream& payload)
{
    // Coins come before diamonds here, while NoticeUserSimpleInfo brings them the other way round,
    // so the two reads cannot be shared as they stand.
    payload >> model().m_MyInfo.m_llCoin >> model().m_MyInfo.m_nDia;
    Lobby().with(&GmUIMainLayer::RefreshBalances);
}

void GmClientSelect::ReqBuyCoinFail(OxMemStream& payload)
{
    model().ShowErr(payload.Read<uint8_t>());
}

void GmClientSelect::ReqChargeHeartByDiamondSucc(OxMemStream& payload)
{
    payload >> model().m_MyInfo.m_nDia;
    // The byte of hearts follows the diamonds in the packet, so this call has to stay below the
    // read above.
    takeHearts(payload.Read<uint8_t>());
    Lobby().with(&GmUIMainLayer::RefreshDiamondCount);
    Clock::sleep(kHeartPauseMilliseconds);
}

void GmClientSelect::ReqChargeHeartByDiamondFail(OxMemStream& payload)
{
    model().ShowErr(payload.Read<uint8_t>(), textOf(Text::ErrorRefused));
}

void GmClientSelect::NoticeUserSimpleInfo(OxMemStream& payload)
{
    payload >> model().m_MyInfo.m_nDia >> model().m_MyInfo.m_llCoin;
    Lobby().with(&GmUIMainLayer::RefreshBalances);
}

void GmClientSelect::ReqAwardSucc(OxMemStream& payload)
{
    const auto kind = payload.Read<uint8_t>();
    // The kind decides what follows: a level-up carries a byte with the new hearts, for a review
    // nothing more is read, and other kinds change nothing.
    if (kind == AwardKind::kLevelUp) {
        Clock::sleep(kHeartPauseMilliseconds);
        takeHearts(payload.Read<uint8_t>());
    } else if (kind == AwardKind::kReview) {
        takeReviewReward();
    }
}

void GmClientSelect::NoticeHeartRefresh(OxMemStream& /*payload*/)
{
    Clock::sleep(kHeartPauseMilliseconds);
}

void GmClientSelect::NoticeGameInfoForNormal(OxMemStream& payload)
{
    GmGameInfo::m_pInst->Serialize(payload);
    Lobby().with(&GmUIMainLayer::RefreshHeartCount);
}

void GmClientSelect::ReqRechargeAbleHeartCntSucc(OxMemStream& payload)
{
    // The flags are replaced as a whole, so a bit set on the client, such as the one in
    // takeReviewReward, lasts past this point only if the server sends it too.
    payload >> model().m_MyInfo.m_nDia >> model().m_sHeartCap >> model().m_MyInfo.m_llFlags;
    payload >> model().m_nHeartTmp >> model().m_llHeartRegenTmp;
    GmGameInfo::m_pInst->m_sHeartCap = model().m_sHeartCap;
    // The count and its companion value are read into the model first and then handed over in one
    // call. The cap is held in both the model and GmGameInfo, and the two copies have to agree.
    GmGameInfo::m_pInst->SetHearts(model().m_nHeartTmp, model().m_llHeartRegenTmp);
    Lobby()
        .with(&GmUIMainLayer::RefreshBalances)
        .with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(formatText(Text::HeartCapRaised, model().m_sHeartCap)))
        .with(&GmUIMainLayer::ShowHeartShopPop, false);
}

void GmClientSelect::ReqRechargeAbleHeartCntFail(OxMemStream& /*payload*/)
{
    Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::HeartCapNotRaised));
}
