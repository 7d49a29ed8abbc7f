/*
 * Builds the standard message boxes and carries out the answers to them. Most questions are a
 * RequestConfirmer that was given one server request at construction; "yes" sends it over the game
 * session connected at that moment, then hides the lobby's box. Handlers with more to do override
 * OnOk or OnCancel and wrap the base version or replace it. The rest work without a request: they
 * switch between shops, drive the loading screen, or change the account and scene.
 */
#include "lobby/ConfirmHandlers.h"

#include "app/Captions.h"
#include "app/GmSceneManager.h"
#include "app/screens/GmUIGameLoadingLayer.h"
#include "framework/Deployment.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "platform/DeviceData.h"
#include "platform/GPGSManager.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"

namespace {

constexpr int8_t kFromPublicList = 0;
constexpr int8_t kFromMyList = 1;
constexpr int8_t kReviewReason = 3;

void hideBox()
{
    Lobby().with(&GmUIMainLayer::HideMessageBox);
}

void openStorePage()
{
    DeviceData::m_pInst->openMarketLink(Deployment::shared().storeAddress.c_str());
}

// Looks at the hearts when the player answers, not when the question was put, as the count may
// have changed in between. With a cap of 5, a player with 5 hearts gets the notice, and one with 4
// sends a request that carries the 4.
void refillHearts(GmClientSelect& session)
{
    const GmGameInfo& info = *GmGameInfo::m_pInst;
    if (info.m_nHeart >= info.m_sHeartCap)
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::HeartsFull));
    else
        session.ReqChargeHeartByDiamond(static_cast<int8_t>(info.m_nHeart));
}

/// That request with those arguments, to be sent later.
template <class... Parameters>
auto sender(void (GmClientSelect::*request)(Parameters...), std::type_identity_t<Parameters>... arguments)
{
    // Captures copies, because the request goes out long after the constructor's arguments are
    // gone; a nickname passed by reference is copied too. The type_identity_t above leaves the
    // types to the request's own signature, so a plain 0 converts to whatever it takes.
    return [=](GmClientSelect& session) { (session.*request)(arguments...); };
}

} // namespace

MsgBoxData NotConnectedBox()
{
    MsgBoxData box = MsgBoxData::Notice(Text::NotConnected, std::make_unique<MsgBoxEvtHandlerNetworkUnConnected>());
    box.title = textOf(Text::NotConnectedTitle);
    return box;
}

MsgBoxData NoHeartsBox()
{
    MsgBoxData box = MsgBoxData::Notice(Text::NoHearts);
    box.id = EMessageBoxID::NoHearts;
    return box;
}

MsgBoxData NeedCoinsBox(MsgBoxEvtHandlerGoCoinShop::Closes closes)
{
    return MsgBoxData::Question(Text::AskGetCoins, std::make_unique<MsgBoxEvtHandlerGoCoinShop>(closes));
}

MsgBoxData NeedDiamondsBox(MsgBoxEvtHandlerGoDiaShop::Closes closes)
{
    return MsgBoxData::Question(Text::NeedDiamonds, std::make_unique<MsgBoxEvtHandlerGoDiaShop>(closes));
}

// Looks up the session only now, since the connection may have come or gone while the box was
// open. Without one the request is dropped, not kept for later, and the player hears of it only if
// the handler asked for TellPlayer. The box is hidden in every case.
void RequestConfirmer::OnOk()
{
    if (GmClientSelect* session = ConnectedGameSession())
        m_send(*session);
    else if (m_offline == Offline::TellPlayer)
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, NotConnectedBox());
    hideBox();
}

// Passes a function instead of a prepared request, because the heart count has to be read at the
// time of the answer.
MsgBoxEvtHandlerTransDiaToHeart::MsgBoxEvtHandlerTransDiaToHeart() : RequestConfirmer(refillHearts, Offline::TellPlayer)
{
}

MsgBoxEvtHandlerChangeRegionByDia::MsgBoxEvtHandlerChangeRegionByDia(int16_t region)
    : RequestConfirmer(sender(&GmClientSelect::ReqRegionChangeByDiamond, region), Offline::TellPlayer)
{
}

MsgBoxEvtHandlerTransGoldToCoin::MsgBoxEvtHandlerTransGoldToCoin(int16_t diaPrice)
    : RequestConfirmer(sender(&GmClientSelect::ReqBuyCoin, diaPrice), Offline::TellPlayer)
{
}

MsgBoxEvtHandlerTransHeartMaxToDia::MsgBoxEvtHandlerTransHeartMaxToDia(int16_t diaPrice)
    : RequestConfirmer(sender(&GmClientSelect::ReqIncreaseRechargeAbleheartCnt, diaPrice), Offline::TellPlayer)
{
}

MsgBoxEvtHandlerInitRecord::MsgBoxEvtHandlerInitRecord()
    : RequestConfirmer(sender(&GmClientSelect::ReqInitRecord), Offline::TellPlayer)
{
}

// From here on the handlers leave out TellPlayer, so a "yes" without a connection just closes the
// box.
MsgBoxEvtHandlerUpgradeBadge::MsgBoxEvtHandlerUpgradeBadge(int64_t badgeId)
    : RequestConfirmer(sender(&GmClientSelect::ReqUpgradeBadge, badgeId))
{
}

MsgBoxEvtHandlerInitBadge::MsgBoxEvtHandlerInitBadge(int64_t badgeId)
    : RequestConfirmer(sender(&GmClientSelect::ReqBadgeInitOption, badgeId))
{
}

MsgBoxEvtHandlerBuyManager::MsgBoxEvtHandlerBuyManager(uint8_t kind)
    : RequestConfirmer(sender(&GmClientSelect::ReqBuyChar, kind))
{
}

MsgBoxEvtHandlerBuyBadge::MsgBoxEvtHandlerBuyBadge(uint8_t kind)
    : RequestConfirmer(sender(&GmClientSelect::ReqBuyBadge, kind))
{
}

MsgBoxEvtHandlerSendHeartToFriend::MsgBoxEvtHandlerSendHeartToFriend(int64_t friendId)
    : RequestConfirmer(sender(&GmClientSelect::ReqSendHeart, friendId))
{
}

MsgBoxEvtHandlerDeleteNormalFriend::MsgBoxEvtHandlerDeleteNormalFriend(int64_t friendId)
    : RequestConfirmer(sender(&GmClientSelect::ReqRemoveGmFriend, friendId))
{
}

MsgBoxEvtHandlerMyReplayList::MsgBoxEvtHandlerMyReplayList(int64_t replayId)
    : RequestConfirmer(sender(&GmClientSelect::ReqReplayTarget, replayId, kFromMyList))
{
}

MsgBoxEvtHandlerDeleteReplayList::MsgBoxEvtHandlerDeleteReplayList(int64_t replayId)
    : RequestConfirmer(sender(&GmClientSelect::ReqRemoveReplay, replayId))
{
}

// The same request as for the player's own list; only the last argument tells the two sources
// apart.
MsgBoxEvtHandlerReplayList::MsgBoxEvtHandlerReplayList(int64_t replayId)
    : RequestConfirmer(sender(&GmClientSelect::ReqReplayTarget, replayId, kFromPublicList))
{
}

// The list closes even if there was no connection and nothing was sent, because the base does not
// report the outcome.
void MsgBoxEvtHandlerReplayList::OnOk()
{
    RequestConfirmer::OnOk();
    Lobby().with(&GmUIMainLayer::ShowReplayList, false);
}

MsgBoxEvtHandlerObserverEnterRoom::MsgBoxEvtHandlerObserverEnterRoom(int32_t roomId)
    : RequestConfirmer(sender(&GmClientSelect::ReqEnterObserver, roomId))
{
}

void MsgBoxEvtHandlerObserverEnterRoom::OnOk()
{
    RequestConfirmer::OnOk();
    Lobby().with(&GmUIMainLayer::ShowWatchingRoomList, false);
}

MsgBoxEvtHandlerAppellation::MsgBoxEvtHandlerAppellation(int16_t title)
    : RequestConfirmer(sender(&GmClientSelect::ReqAppellations, title))
{
}

// CheckAppellations runs before the base class hides the box, and OnCancel keeps the same order.
void MsgBoxEvtHandlerAppellation::OnOk()
{
    Lobby().with(&GmUIMainLayer::CheckAppellations);
    RequestConfirmer::OnOk();
}

void MsgBoxEvtHandlerAppellation::OnCancel()
{
    Lobby().with(&GmUIMainLayer::CheckAppellations);
    RequestConfirmer::OnCancel();
}

MsgBoxEvtHandlerNickChange::MsgBoxEvtHandlerNickChange(const std::string& nick)
    : RequestConfirmer(sender(&GmClientSelect::ReqChangeNick, nick))
{
}

void MsgBoxEvtHandlerNickChange::OnCancel()
{
    hideBox();
    Lobby().with(&GmUIMainLayer::RefreshNickName);
}

MsgBoxEvtHandlerReview::MsgBoxEvtHandlerReview()
    : RequestConfirmer(sender(&GmClientSelect::ReqAward, AwardKind::kReview, 0, kReviewReason))
{
}

// The store page opens with or without a session, as only the award request depends on one.
void MsgBoxEvtHandlerReview::OnOk()
{
    openStorePage();
    RequestConfirmer::OnOk();
}

// Clears the way before the shop opens: first the pop-up named by m_closes, then the box, and the
// shop last. With Closes::Nothing, other pop-ups are left as they are.
void MsgBoxEvtHandlerGoCoinShop::OnOk()
{
    if (m_closes == Closes::RoomChoice)
        Lobby().with(&GmUIMainLayer::ShowRoomChoicePop, false, false);
    else if (m_closes == Closes::ReplayList)
        Lobby().with(&GmUIMainLayer::ShowReplayList, false);
    hideBox();
    Lobby().with(&GmUIMainLayer::ShowCoinShopPop, true);
}

void MsgBoxEvtHandlerGoDiaShop::OnOk()
{
    if (m_closes == Closes::CoinShop)
        Lobby().with(&GmUIMainLayer::ShowCoinShopPop, false);
    else if (m_closes == Closes::HeartShop)
        Lobby().with(&GmUIMainLayer::ShowHeartShopPop, false);
    hideBox();
}

// Borrows the "no" answer to take the box down on both screens before the program ends.
void MsgBoxEvtHandlerGameOut::OnOk()
{
    OnCancel();
    GmSceneManager::TermimateProcess();
}

// The handler does not record which screen asked, so it hides the box on both.
void MsgBoxEvtHandlerGameOut::OnCancel()
{
    hideBox();
    LoadingScreen().with(&GmUIGameLoadingLayer::HideMessageBox);
}

void MsgBoxEvtHandlerRestartWiramInit::OnOk()
{
    hideBox();
    GmSceneManager::m_pInst->ChangeScene(ESceneType::Logo);
}

void MsgBoxEvtHandlerGuestLogin::OnOk()
{
    LoadingScreen().with(&GmUIGameLoadingLayer::HideMessageBox).with(&GmUIGameLoadingLayer::GuestLogin);
}

void MsgBoxEvtHandlerGuestLogin::OnCancel()
{
    LoadingScreen().with(&GmUIGameLoadingLayer::HideMessageBox);
}

// Only this answer hides the box; the "no" of this handler is empty and leaves it standing.
void MsgBoxEvtHandlerGoUpdate::OnOk()
{
    openStorePage();
    LoadingScreen().with(&GmUIGameLoadingLayer::HideMessageBox);
}

// The order matters: both sessions of the present account are released before its user id is
// replaced, and the new id is in place before Reconnect runs. By then the old sessions are gone,
// so a failed reconnect ends the program instead of returning to the lobby.
void MsgBoxEvtHandlerGPGOverWriteSync::OnOk()
{
    hideBox();
    GmNetworkManager& network = *GmNetworkManager::m_pInst;
    network.ReleaseGameSession();
    network.ReleaseLoginSession();
    GmClientModel::m_pInst->m_MyInfo.m_llUserId = m_userId;
    if (!network.Reconnect())
        return GmSceneManager::TermimateProcess();
    GmSceneManager::m_pInst->ChangeScene(ESceneType::ReconnectLogo);
}

// Leaves the user id and the sessions untouched, so play goes on with the present account.
void MsgBoxEvtHandlerGPGOverWriteSync::OnCancel()
{
    hideBox();
    GPGSManager::SignOut();
}
