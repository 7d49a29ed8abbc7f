/*
 * Applies the server's answers about badges and skins to the client's model and has the lobby
 * redraw what changed. A packet that brings a new badge goes through one helper, which finds the
 * kind's table row and stores the badge in a single pass over the stream. A purchase then takes
 * the table's price from the matching balance and asks the server to switch to the new badge,
 * whose id becomes the current one when that second answer arrives. Upgrades and rerolls change
 * the stored badge in place, found by its id.
 */
#include "app/tables/CommonDataList.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmClientSelect.h"
#include "protocol/handlers/Charge.h"
#include "protocol/model/GmClientModel.h"

namespace {

/// A badge that a packet brings, with its kind's row of the table.
struct NewBadge {
    // Either pointer can be null, so both handlers that use this pair test the two before going
    // on.
    const BadgeInfoData* info;
    const DBItemBadge* badge;
};

/// Adds the badge to mine even when its kind is unknown.
NewBadge readNewBadge(OxMemStream& payload)
{
    GmClientModel& model = *GmClientModel::m_pInst;
    // The kind's byte comes ahead of the badge in the packet, so it has to be read before
    // ItemBadgerAddArray takes over the stream.
    const BadgeInfoData* info = CommonDataList::m_pInst->GetBadgeInfo(payload.Read<uint8_t>());
    const int64_t id = model.ItemBadgerAddArray(payload);
    return {info, id != kNoId ? model.FindBadgeItemBadgeByID(id) : nullptr};
}

void payFor(const BadgeInfoData& info)
{
    DBUserTable& me = GmClientModel::m_pInst->m_MyInfo;
    // A buytype that is neither of these two costs nothing and redraws nothing.
    if (info.buytype == "dia") {
        // With 30 diamonds and an accum of 50 the balance ends at 0, not -20; a negative accum
        // leaves it as it was.
        Charge(me.m_nDia, info.accum);
        Lobby().with(&GmUIMainLayer::RefreshDiamondCount);
    } else if (info.buytype == "coin") {
        Charge(me.m_llCoin, info.accum);
        Lobby().with(&GmUIMainLayer::RefreshCoinCount);
    }
}

} // namespace

void GmClientSelect::AddBadgesHandlers()
{
    Handle(Answer::ReqBuyBadgeSucc, &GmClientSelect::ReqBuyBadgeSucc);
    Handle(Answer::NoticeGiveBadge, &GmClientSelect::NoticeGiveBadge);
    Handle(Answer::ReqUpgradeBadgeSucc, &GmClientSelect::ReqUpgradeBadgeSucc);
    Handle(Answer::ReqUpgradeBadgeFail, &GmClientSelect::ReqUpgradeBadgeFail);
    Handle(Answer::ReqChangeBadgeSucc, &GmClientSelect::ReqChangeBadgeSucc);
    Handle(Answer::ReqInitBadgeOptionSucc, &GmClientSelect::ReqInitBadgeOptionSucc);
    Handle(Answer::ReqChangeSkinSucc, &GmClientSelect::ReqChangeSkinSucc);
    Handle(Answer::ReqMySkinListSucc, &GmClientSelect::ReqMySkinListSucc);
    Acknowledge({Answer::ReqBuyBadgeFail, Answer::ReqChangeBadgeFail, Answer::ReqInitBadgeOptionFail,
                 Answer::ReqChangeSkinFail, Answer::ReqMySkinListFail});
}

void GmClientSelect::ReqBuyBadgeSucc(OxMemStream& payload)
{
    const auto [info, badge] = readNewBadge(payload);
    // The badge has been through the model by now. Without a table row there is no price to take,
    // so the charge, the pop-up and the request are skipped together.
    if (!info || !badge)
        return;
    payFor(*info);
    Lobby().with(&GmUIMainLayer::RefreshBadgeBuyPopByItemBadge, badge);
    ReqChangeBadge(badge->m_llId);
}

// Takes the same way in as a purchase, but a gift costs nothing and leaves the current badge
// alone.
void GmClientSelect::NoticeGiveBadge(OxMemStream& payload)
{
    if (const auto [info, badge] = readNewBadge(payload); info && badge)
        Lobby().with(&GmUIMainLayer::RefreshBadgeBuyPopByItemBadge, badge);
}

/// The page and the coin count keep the secret until the animation ends.
void GmClientSelect::ReqUpgradeBadgeSucc(OxMemStream& payload)
{
    GmClientModel& model = *GmClientModel::m_pInst;
    model.m_bBadgeUpgradeOk = payload.Read<uint8_t>() == 1;
    model.m_llUpgradeBadgeId = payload.Read<int64_t>();
    const auto level = payload.Read<int16_t>();
    model.m_nUpgradeBadgeLevel = level;
    // The coin balance comes last in the packet, so it can stay unread when the id matches no
    // stored badge.
    if (DBItemBadge* badge = model.FindBadgeItemBadgeByID(model.m_llUpgradeBadgeId)) {
        badge->m_sLevel = level;
        payload >> model.m_MyInfo.m_llCoin;
    }
    Lobby().with(&GmUIMainLayer::ShowBadgeUpgrade, true);
}

void GmClientSelect::ReqUpgradeBadgeFail(OxMemStream& payload)
{
    if (payload.Read<uint8_t>() == ErrorCode::kNoCoins)
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, NeedCoinsBox());
    // Runs for every error code, while the box above is kept for a lack of coins.
    Lobby().with(&GmUIMainLayer::ResumeTutorialAfterUpgrade);
}

void GmClientSelect::ReqChangeBadgeSucc(OxMemStream& payload)
{
    payload >> GmClientModel::m_pInst->m_MyInfo.m_llCurBadgeId;
    Lobby().with(&GmUIMainLayer::RefreshCurrentBadgeItem);
}

void GmClientSelect::ReqInitBadgeOptionSucc(OxMemStream& payload)
{
    GmClientModel& model = *GmClientModel::m_pInst;
    // Holds the id and the options until the badge they belong to has been looked up; the coin
    // balance goes straight to the profile, whether or not that badge is found.
    DBItemBadge rerolled;
    payload >> rerolled.m_llId >> rerolled.m_sOption >> model.m_MyInfo.m_llCoin;
    logLine("%s, %d", "ReqInitBadgeOptionSucc", rerolled.m_sOption[0]);

    DBItemBadge* badge = model.FindBadgeItemBadgeByID(rerolled.m_llId);
    if (badge)
        badge->m_sOption = rerolled.m_sOption;
    Lobby().with(&GmUIMainLayer::RefreshBadgeBuyPopByItemBadge, badge).with(&GmUIMainLayer::RefreshCoinCount);
}

void GmClientSelect::ReqChangeSkinSucc(OxMemStream& payload)
{
    // The last argument is what a number outside kNoSkin to kSkinCount - 1 turns into, so the
    // profile does not take on a skin that has no entry.
    const int skin = CheckedRange("skin", payload.Read<int16_t>(), kNoSkin, kSkinCount - 1, kNoSkin);
    GmClientModel::m_pInst->m_MyInfo.m_sSkin = static_cast<int16_t>(skin);
}

void GmClientSelect::ReqMySkinListSucc(OxMemStream& payload)
{
    std::vector<int16_t>& skins = GmClientModel::m_pInst->m_vecSkin;
    // The answer replaces the list, so skins from an earlier answer must go first.
    skins.clear();
    payload.ReadList<int16_t>(skins);
    Lobby().with(&GmUIMainLayer::ShowSkinChangePop, true);
}
