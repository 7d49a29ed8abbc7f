#include "lobby/screen/GmUIMainLayer.h"

#include "app/Sounds.h"
#include "app/Tags.h"
#include "app/Texts.h"
#include "framework/ui/OxLuaUIManager.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/Regions.h"
#include "platform/DeviceData.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"

namespace {

constexpr int8_t kLevelUpReason = 2;

} // namespace

bool GmUIMainLayer::init()
{
    GmClientModel& model = *GmClientModel::m_pInst;
    model.m_bFriendRankRefresh = true;
    model.m_nCoinAdjust = 0;
    Publish();
    setKeyEnabled(true);

    InitMainPageAlways();
    InitPageView();
    InitPopUps();
    RefreshAll();
    if (model.m_bTutorial)
        ShowTutorial(true, TourStep::Welcome);
    return Layer::init();
}

void GmUIMainLayer::RefreshAll()
{
    RefreshBalances();
    RefreshLvCount();
    RefreshKeep();
    RefreshNickName();
    RefreshMyRecord();
    RefreshMyRegion();
    RefreshMyCurrentManagerInfo();
    RefreshInItemCnt();
    RefreshAppellations();
    RefreshCurrentBadgeItem();
    UpdateHeartRegenTimeImediately();
    RefreshArchiveReciveEnableCnt();
}

void GmUIMainLayer::onEnter()
{
    Layer::onEnter();
    GmClientModel::m_pInst->m_bObserver = false;
    GmClientModel::m_pInst->m_bReplay = false;
    InitOutNetwork();
    InitWebPop();
    playMusic(Music::Lobby);
    scheduleUpdate();
    JumpToPage(Page::Rankings);
    m_enterGuard = GmClientModel::m_pInst->m_bTutorial;
    CatchUp();
    m_noticeScrollEnded = true;
}

void GmUIMainLayer::CatchUp()
{
    GmClientModel& model = *GmClientModel::m_pInst;
    if (model.m_MyInfo.m_sRegion <= kWorldLeague)
        AskForMyLeague();
    if (std::exchange(model.m_bLevelUp, false)) {
        const auto hearts = static_cast<uint8_t>(GmGameInfo::m_pInst->m_nHeart);
        SendWhenConnected(&GmClientSelect::ReqAward, AwardKind::kLevelUp, hearts, kLevelUpReason);
        SetLevelUpCongratulation();
    }
    CheckAppellations();
    if (std::exchange(model.m_bKeepRefresh, false))
        SendWhenConnected(&GmClientSelect::ReqKeep);
}

void GmUIMainLayer::onExit()
{
    HidePopUps();
    m_popWaitList.clear();
    m_friendHeartTimes.clear();
    unscheduleUpdate();
    Withdraw();
    Layer::onExit();
}

void GmUIMainLayer::update(float dt)
{
    OxLuaUIManager::Instance()->Update(dt);
    m_elapsed += dt;
    UpdateEnterGuard();
    UpdateArchivePage();
    if (m_heartTimer.Advance(dt)) {
        UpdateNormalHeartSendUpdate();
        UpdateHeartRegenTime();
    }
    if (m_tickerTimer.Advance(dt) && std::exchange(m_noticeScrollEnded, false))
        UpdateInnerNotice();
    UpdateBadgeUpgrade();
    UpdatePopQueue();
    m_messageBox->UpdateHandler(dt);
    QueueModelNews();
    SendPlayerCardRequest();
    UpdateDuelWait();
    QueueNoticeOnce();
}

void GmUIMainLayer::onKeyReleased(Key key)
{
    const bool modal = m_messageBox->IsShown() || IsPopShown(PopTag::kWebPage) || IsPopShown(PopTag::kNetworkOut) ||
                       m_tutorialLayout.isVisible();
    if (key == Key::Back && !modal && !DeviceData::m_pInst->IsExternalPageInFront())
        SetMessageBoxS(MsgBoxData::Question(Text::AskQuit, std::make_unique<MsgBoxEvtHandlerGameOut>()));
}

void GmUIMainLayer::touchEvent(Widget& sender)
{
    playSound(Sound::Confirm);
    if (&sender == m_starBack)
        return ShowLevelDetail();

    playSound(Sound::Confirm); // The buttons sound twice, the star once.
    if (&sender == m_startButton)
        ShowRoomChoicePop(true, false);
    else if (&sender == m_replayButton)
        SendWhenConnected(&GmClientSelect::ReqReplayList, int16_t{0});
    else if (&sender == m_achievementButton)
        SendWhenConnected(&GmClientSelect::ReqDayArchivement);
    else if (&sender == m_settingButton)
        ShowSettingPopUp(true);
    else if (&sender == m_coinPlus)
        ShowCoinShopPop(true);
    else if (&sender == m_heartPlus)
        ShowHeartShopPop(true);
}
