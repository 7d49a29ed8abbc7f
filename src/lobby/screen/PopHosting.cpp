/*
 * Creates the lobby's pop-ups, closes them together, and passes calls on to them. The pop-ups made
 * in this part have no member in the lobby: each is a child that `ShowPop` and `IsPopShown` find
 * again by its tag, or `FindPop` by its class when a method of that class is needed. They can
 * therefore be reached only after their `Init...` method has added them. Most `Show...` methods
 * just forward, but the room choice sends a guest into a match instead.
 */
#include "app/GmSceneManager.h"
#include "app/Tags.h"
#include "framework/text/Format.h"
#include "lobby/popups/GmUIAppellationlist.h"
#include "lobby/popups/GmUIArchivement.h"
#include "lobby/popups/GmUICouponEnter.h"
#include "lobby/popups/GmUIGiftDirect.h"
#include "lobby/popups/GmUIKeepPop.h"
#include "lobby/popups/GmUILadder.h"
#include "lobby/popups/GmUINetworkOut.h"
#include "lobby/popups/GmUINickChange.h"
#include "lobby/popups/GmUINormalFriendAddPop.h"
#include "lobby/popups/GmUIRankAwardExplain.h"
#include "lobby/popups/GmUIRankGift.h"
#include "lobby/popups/GmUIRegionSelectWithSpecialPop.h"
#include "lobby/popups/GmUIReplayList.h"
#include "lobby/popups/GmUIRoomChoicePop.h"
#include "lobby/popups/GmUISettingPop.h"
#include "lobby/popups/GmUISkinChangePop.h"
#include "lobby/popups/GmUIUserRecord.h"
#include "lobby/popups/GmUIWaiting.h"
#include "lobby/popups/GmUIWatchingList.h"
#include "lobby/popups/GmUIWebPop.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "match/screen/GmHudlayer.h"
#include "protocol/model/GmClientModel.h"

/// Each draws above those made before it.
void GmUIMainLayer::InitPopUps()
{
    // These two panels come first, so that the pop-ups below cover them.
    InitSearchUserPop();
    InitManagerBuyPop();

    InitSettingPop();
    InitNickChangePop();
    InitPhoneFriendPop();
    InitKeepPop();
    InitLadderRankPop();
    InitUserRecordPop();
    InitRankGiftAward();
    InitRankAwardExplainPop();
    InitRoomChoicePop();
    InitShopCoinPopPage();
    InitShopHeartPopPage();
    InitRegionSelectWithSpecialPop();
    InitWatchigListPop();
    InitAppellationlistPop();
    InitSkinChangePop();
    InitReplayListPop();
    InitArchivementPop();
    InitCouponEnterPop();

    // The message box follows the pop-ups above, so that a question asked from one of them is
    // drawn over it. The wait pop-up is made last and covers everything else created here.
    InitMessagebox();
    InitCongratulationLvUp();
    InitBadgeUpgradeGet();
    InitWaitPop();
}

/// The layouts outlive the lobby, and the next visit must find them closed.
void GmUIMainLayer::HidePopUps()
{
    ShowSearchUserPop(false);
    // With `keepCost` false, the price of the chosen entry items is not left off the coin counter.
    // For a guest this call does nothing.
    ShowRoomChoicePop(false, false);
    ShowBadgeUpgrade(false);
    ShowManagerBuyPop(false);
    ShowCoinShopPop(false);
    ShowHeartShopPop(false);
    // The season reward is hidden by its tag here, past `ShowRankGiftPop`, so `m_popFree` is not
    // updated by this loop; `HideMessageBox` below sets it.
    for (const int tag : {PopTag::kSettings, PopTag::kNicknameChange, PopTag::kFriendSearch, PopTag::kMailbox,
                          PopTag::kLadder, PopTag::kPlayerRecord, PopTag::kSeasonReward, PopTag::kRewardExplanation,
                          PopTag::kRegionChoice, PopTag::kWatchList, PopTag::kTitles, PopTag::kSkins,
                          PopTag::kReplayList, PopTag::kAchievements, PopTag::kCoupon, PopTag::kSpinner})
        ShowPop(tag, false);
    ShowOutNetwork(false, true);
    HideMessageBox();
    // The web page is absent from the tags above because it is removed, not hidden.
    RemoveWebView();
}

// Reaches only pop-ups that derive from `GmUITouchGroup` and carry the tag. A new one that is
// opened this way also needs its tag in the list in `HidePopUps`, or it could still be open when
// the next visit begins.
void GmUIMainLayer::ShowPop(int tag, bool show)
{
    findByTag<GmUITouchGroup>(this, tag).with(&GmUITouchGroup::ShowUI, show);
}

// A pop-up that was not created, or has been removed, counts as not shown. `ShowRankGiftPop` and
// `ShowNoticePop` rely on this to let the queue go on.
bool GmUIMainLayer::IsPopShown(int tag) const
{
    const auto pop = findByTag<GmUITouchGroup>(this, tag);
    return pop && pop->IsShown();
}

void GmUIMainLayer::InitSettingPop()
{
    addChild(GmUISettingPop::create());
}

void GmUIMainLayer::InitNickChangePop()
{
    addChild(GmUINickChange::create());
}

void GmUIMainLayer::InitPhoneFriendPop()
{
    addChild(GmUINormalFriendAddPop::create());
}

void GmUIMainLayer::InitKeepPop()
{
    addChild(GmUIKeepPop::create());
}

void GmUIMainLayer::InitLadderRankPop()
{
    addChild(GmUILadder::create());
}

void GmUIMainLayer::InitUserRecordPop()
{
    addChild(GmUIUserRecord::create());
}

void GmUIMainLayer::InitRankGiftAward()
{
    addChild(GmUIRankGift::create());
}

void GmUIMainLayer::InitRankAwardExplainPop()
{
    addChild(GmUIRankAwardExplain::create());
}

void GmUIMainLayer::InitRoomChoicePop()
{
    addChild(GmUIRoomChoicePop::create());
}

void GmUIMainLayer::InitRegionSelectWithSpecialPop()
{
    addChild(GmUIRegionSelectWithSpecialPop::create());
}

void GmUIMainLayer::InitWatchigListPop()
{
    addChild(GmUIWatchingList::create());
}

void GmUIMainLayer::InitAppellationlistPop()
{
    addChild(GmUIAppellationlist::create());
}

void GmUIMainLayer::InitSkinChangePop()
{
    addChild(GmUISkinChangePop::create());
}

void GmUIMainLayer::InitReplayListPop()
{
    addChild(GmUIReplayList::create());
}

void GmUIMainLayer::InitArchivementPop()
{
    addChild(GmUIArchivement::create());
}

void GmUIMainLayer::InitCouponEnterPop()
{
    addChild(GmUICouponEnter::create());
}

void GmUIMainLayer::InitWaitPop()
{
    addChild(GmUIWaiting::create());
}

void GmUIMainLayer::InitOutNetwork()
{
    GmUINetworkOut::AddTo(*this);
}

void GmUIMainLayer::InitWebPop()
{
    GmUIWebPop::AddTo(*this);
}

// Takes the web page out of the lobby, so `IsPopShown(PopTag::kWebPage)` is false until
// `InitWebPop` adds one again.
void GmUIMainLayer::RemoveWebView()
{
    FindPop<GmUIWebPop>(this).remove();
}

void GmUIMainLayer::ShowSettingPopUp(bool show)
{
    ShowPop(PopTag::kSettings, show);
}

void GmUIMainLayer::ShowNickChangePop(bool show)
{
    ShowPop(PopTag::kNicknameChange, show);
}

// Takes the nickname pop-up straight to its confirmation step with the given name. The step and
// the name are set after `ShowUI`, and also when `show` is false.
void GmUIMainLayer::ShowNickChangePopDiaConfirm(bool show, const std::string& name)
{
    FindPop<GmUINickChange>(this)
        .with(&GmUINickChange::ShowUI, show)
        .with(&GmUINickChange::ShowStep, GmUINickChange::Step::Confirmation)
        .with(&GmUINickChange::SetNick, name);
}

void GmUIMainLayer::ShowNormalFriendAddPop(bool show)
{
    ShowPop(PopTag::kFriendSearch, show);
}

void GmUIMainLayer::ShowKeepMsgPopUp(bool show)
{
    ShowPop(PopTag::kMailbox, show);
}

void GmUIMainLayer::ShowLadderRankPop(bool show)
{
    ShowPop(PopTag::kLadder, show);
}

// Sets the type without opening anything; `ShowUserRecordInfo` does the showing.
void GmUIMainLayer::SetUserRecordType(ERecordType type)
{
    FindPop<GmUIUserRecord>(this).with(&GmUIUserRecord::SetRecordType, type);
}

void GmUIMainLayer::ShowUserRecordInfo(bool show)
{
    ShowPop(PopTag::kPlayerRecord, show);
}

void GmUIMainLayer::ShowRankAwardExplain(bool show)
{
    ShowPop(PopTag::kRewardExplanation, show);
}

void GmUIMainLayer::ShowRegionSelectWithSpecialPop(bool show)
{
    ShowPop(PopTag::kRegionChoice, show);
}

void GmUIMainLayer::ShowWatchingRoomList(bool show)
{
    ShowPop(PopTag::kWatchList, show);
}

void GmUIMainLayer::ShowAppellationlistPop(bool show)
{
    ShowPop(PopTag::kTitles, show);
}

void GmUIMainLayer::ShowSkinChangePop(bool show)
{
    ShowPop(PopTag::kSkins, show);
}

void GmUIMainLayer::ShowReplayList(bool show)
{
    ShowPop(PopTag::kReplayList, show);
}

void GmUIMainLayer::ShowArchivementPop(bool show)
{
    ShowPop(PopTag::kAchievements, show);
}

void GmUIMainLayer::ShowCouponEnterPop(bool show)
{
    ShowPop(PopTag::kCoupon, show);
}

void GmUIMainLayer::ShowRandomGiftDirect(bool show)
{
    GmUIGiftDirect::ShowOn(*this, show);
}

void GmUIMainLayer::ShowWaitPop(bool show)
{
    ShowPop(PopTag::kSpinner, show);
}

void GmUIMainLayer::ShowOutNetwork(bool show, bool remove)
{
    GmUINetworkOut::ShowOn(*this, show, remove);
}

// A guest does not get the room choice: showing it leads straight into a match, and hiding it does
// nothing.
void GmUIMainLayer::ShowRoomChoicePop(bool show, bool keepCost)
{
    if (!GmClientModel::m_pInst->m_bGuest) {
        // `keepCost` is handed over first, because it decides what the hiding in `ShowUI` does to
        // the coin counter.
        FindPop<GmUIRoomChoicePop>(this)
            .with(&GmUIRoomChoicePop::SetKeepCoinAdjust, keepCost)
            .with(&GmUIRoomChoicePop::ShowUI, show);
    } else if (show) {
        // The scene changes first, since `OnGuestStart` is addressed to the match screen.
        GmSceneManager::m_pInst->ChangeScene(ESceneType::Match);
        MatchScreen().with(&GmHudlayer::OnGuestStart);
    }
}

void GmUIMainLayer::RefreshTicketCount()
{
    FindPop<GmUIRoomChoicePop>(this).with(&GmUIRoomChoicePop::RefreshTicketCount);
}

void GmUIMainLayer::RefreshInItemCnt()
{
    FindPop<GmUIRoomChoicePop>(this).with(&GmUIRoomChoicePop::RefreshInItemCnt);
}

void GmUIMainLayer::RefreshKeep()
{
    const size_t count = GmClientModel::m_pInst->m_listKeep.size();
    // The label's parent is what appears or disappears, so whatever surrounds the number goes with
    // it. Three entries show "3"; an empty mailbox sets the text to "0" but hides it.
    find<Label>(m_mailButton, "count").text(format("%zu", count)).parent().visible(count != 0);
    FindPop<GmUIKeepPop>(this).with(&GmUIKeepPop::RefreshKeep);
}

void GmUIMainLayer::UpdateArchivePage()
{
    // The flag is cleared as it is read, so several calls of `SetArchivePageBottom` between two
    // runs add one page, not several.
    if (std::exchange(m_archivePageBottom, false))
        FindPop<GmUIArchivement>(this).with(&GmUIArchivement::AddPage);
}
