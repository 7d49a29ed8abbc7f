#pragma once

#include "app/MessageBox.h"
#include "app/screens/Published.h"
#include "framework/ui/GmUITouchGroup.h"
#include "framework/ui/OxUIPictureBox.h"
#include "framework/ui/UIExPageView.h"
#include "lobby/Collections.h"
#include "lobby/PopWaitData.h"
#include "lobby/screen/GmFrameSkip.h"
#include "protocol/Values.h"

#include <list>
#include <map>

enum class ERecordType : int32_t;
enum class RankList : int32_t;
struct BadgeInfoData;
struct DBItemBadge;
struct DBItemManager;
struct DBRankTable;
struct Friend;

/// The lobby: a top bar and a dock round three pages, and whatever opens above them. It is one class spread over files
/// by topic, and each topic's operations and members stand together below.
///
/// Every visit makes a new lobby on the layouts of the last, so an `Init...` also undoes what that left behind.
/// A `Refresh...` redraws from the model, a `Show...` switches a part and its listeners, and an `Update...` is a step
/// of the frame.
class GmUIMainLayer final : public Layer, public Published<GmUIMainLayer> {
    // ---- The screen -------------------------------------------------------------------------------------------------

    // Life, the frame and the back key (GmUIMainLayer.cpp)
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onKeyReleased(Key key) override;

private:
    void RefreshAll();
    /// Asks for, and announces, what happened since the last visit.
    void CatchUp();
    void touchEvent(Widget& sender);

    /// Seconds since the lobby was entered.
    float m_elapsed = 0;
    GmFrameSkip m_heartTimer{0.1f};
    GmFrameSkip m_tickerTimer{1.f / 60};
    Handle<Panel> m_mainLayout;

    // The top bar, the ticker and the dock (TopBar.cpp)
public:
    void RefreshHeartCount();
    void RefreshCoinCount();
    void RefreshDiamondCount();
    /// All three of those.
    void RefreshBalances();
    /// The counter of that `KeepKind`, if it has one.
    void RefreshCountOf(int keepKind);
    void RefreshLvCount();
    /// The count of the achievements that can be claimed.
    void RefreshArchiveReciveEnableCnt();
    void UpdateHeartRegenTimeImediately();
    /// Starts the ticker again, with the model's notices.
    void UpdateInnerNotice();

private:
    void InitMainPageAlways();
    void InitDock();
    void InitLevelStar();
    void InitCurrencies();
    void InitTicker();
    void ShowLevelDetail();
    void UpdateHeartRegenTime();
    void ShowHeartTime(int seconds);
    void ScrollEventInform(ScrollView::Event event);

    Handle<Button> m_startButton, m_achievementButton, m_replayButton, m_heartPlus, m_coinPlus;
    Handle<Label> m_heartCount, m_heartTime, m_coinCount, m_diaCount, m_lvPercent;
    Handle<Widget> m_starBack, m_lvData;
    Handle<BitmapLabel> m_lvText;
    Handle<ListView> m_newsList;
    int m_shownHeartSeconds = 0;
    bool m_noticeScrollEnded = false;

    // The page view (PageTurning.cpp)
public:
    enum class Page : int { MyInfo, Rankings, Badges };

private:
    void ClearPrevWidget();
    void InitPageView();
    Handle<Panel> AddPage(EJSON_UI layout, const char* name);
    void JumpToPage(Page page);
    void pageViewEvent();
    void RefreshPageMark();

    Handle<UIExPageView> m_pageView;
    Handle<Panel> m_userInfoLayout, m_rankLayout, m_badgeLayout;
    Handle<Widget> m_nextUp, m_nextDown;
    std::vector<Handle<ImageView>> m_pageMarks;
    Page m_curPage = Page::Rankings;

    // ---- The three pages --------------------------------------------------------------------------------------------

    // My info (pages/MyInfoPage.cpp)
public:
    void RefreshNickName();
    void RefreshMyRecord();
    void RefreshMyRegion();
    void RefreshAppellations();
    void RefreshMyCurrentManagerInfo();
    /// Offers the first of the titles that are new to me; either answer calls this again.
    void CheckAppellations();

private:
    void InitMyInfoPage();
    void touchMyInfoEvent(Widget& sender);
    void OfferRegionMove();

    Handle<Button> m_nickChangeButton, m_recordResetButton, m_regionChangeButton, m_titleChangeButton;
    Handle<Button> m_managerChangeButton, m_infoSettingButton;
    Handle<Label> m_nickText, m_scoreText, m_regionText, m_titleText, m_managerName, m_managerExplain;
    Handle<Widget> m_managerPanel;

    // The rankings, with one of three panels showing: my league, another region or my friends (pages/RankingPage.cpp)
public:
    void ShowMyLeagueRankPage(bool show);
    void ShowRegionRankPage(bool show);
    /// Appends the player's row.
    void RefreshAddRank(const DBRankTable& player, RankList list);
    void RemoveMyLeagueRanksItems();
    void RemoveRegionRanksItems();
    void RefreshMyLeagueRankOwnerInfo();
    void RefreshLeagueRegion(int16_t region);

private:
    static constexpr float kRankTabZoom = 1.05f;

    void InitRankPage();
    void InitMyLeagueRankPage();
    void InitBonusGauge();
    void InitRegionRankPage();
    void SwitchRankTab(bool toFriends);
    void ListenToRankRows(const Handle<ListView>& list, bool listen);
    void ScrollEventRank();
    void listViewItemEvtMyLeage(ListView& sender);
    void touchRankView(Widget& sender);
    /// The request leaves with the next frame, so that a button inside the tapped row can still withdraw it.
    void AskForPlayerCard(int64_t userId, bool isFriend);
    void SendPlayerCardRequest();

    Handle<Widget> m_giftRankButton, m_leagueButton, m_mailButton, m_ladderButton, m_settingButton;
    Handle<Label> m_leagueName;
    Handle<Widget> m_leagueTab, m_leagueMyRow, m_leagueFriendButton, m_regionTab, m_regionMoveButton;
    Handle<ListView> m_leagueList, m_regionList;
    Handle<LoadingBar> m_leagueLoadingBar;
    bool m_targetInfoPending = false;
    int64_t m_targetUserId = kNoId;
    /// 1 for a friend.
    int8_t m_targetInfoKind = 0;

    // The panel of friends, and the hearts sent from it (pages/FriendRanking.cpp)
public:
    void ShowFriendRankPage(bool show);
    /// Builds the list afresh, and gives each friend a place.
    void RefreshFriendRank() { RefreshNormalFriendRanks(); }
    void RefreshFriendRankOwnerInfo();
    /// Redraws the friend's row.
    void OnUpdateGameFriend(const Friend& entry);
    void RemoveFriendRankItem(const Friend& entry);

private:
    struct HeartCountdown {
        Handle<Label> text;
        int shownSeconds;
    };

    void InitWiramFriendRankPage();
    void RefreshNormalFriendRanks();
    void RefreshNormalFriendRankOneItem(Widget* row, const Friend& entry);
    void RefreshHeartButton(const Handle<Widget>& button, const Friend& entry);
    void RefreshNoFriendsHint();
    void UpdateNormalHeartSendUpdate();
    void touchWiramRank(Widget& sender);
    void OfferHeart(int64_t friendId);
    void OfferFriendRemoval(int64_t friendId);

    Handle<Widget> m_friendTab, m_friendMyRow, m_friendLeagueButton, m_friendAddButton, m_inviteButton;
    Handle<ListView> m_friendList;
    /// By the friend's id, since a friend may go at any time.
    std::map<int64_t, HeartCountdown> m_friendHeartTimes;

    // The badges (pages/BadgePage.cpp)
public:
    /// Selects the badge's kind and redraws the page; null keeps the selection.
    void RefreshBadgeBuyPopByItemBadge(const DBItemBadge* badge);
    void RefreshCurrentBadgeItem();

private:
    void InitBadgeBuyPage();
    void InitBadgeDetail(const Node* detail);
    void RefreshBadgeBuyInScrollInfo();
    void RefreshBadgeBuyUpInfoByPos(int kind);
    void RefreshBadgeButtons(bool owned, const BadgeInfoData* info);
    void touchBuyBadgePage(Widget& sender);
    void SelectBadgeSlot(int kind);

    /// A slot and a large picture for each kind, in order.
    std::vector<Handle<Button>> m_badgeSlots;
    std::vector<Handle<Widget>> m_badgeItems;
    std::vector<Handle<Widget>> m_badgeAbilityLists;
    Handle<Button> m_badgeUpgradeButton, m_badgeSkinButton, m_badgeResetButton, m_badgeBuyButton;
    Handle<Label> m_badgeLevel, m_badgePrice;
    int m_badgeSlot = kNoSlot;

    // ---- The panels that cover them ---------------------------------------------------------------------------------

    // The result of a badge's upgrade (pages/BadgeUpgrade.cpp)
public:
    /// Showing plays the outcome that the model holds, and closes by itself.
    void ShowBadgeUpgrade(bool show);
    void StopActionBULightEffect();
    void startMoveUpgradeBadgeBox();

private:
    void InitBadgeUpgradeGet();
    void startBadgeGetPopEff();
    void endBadgeGetPopEff();
    void HideBadgeUpLights();
    void UpdateBadgeUpgrade();

    Handle<Panel> m_badgeUpLayout;
    Handle<Widget> m_badgeUpLeader, m_badgeUpBackEff1, m_badgeUpBackEff2, m_badgeUpFrontEff, m_badgeUpWhiteEff;
    std::vector<Handle<ImageView>> m_badgeUpEffects;
    Handle<Label> m_badgeUpFail, m_badgeUpSuccess;
    Handle<OxUIPictureBox> m_badgeUpStone;
    /// The `m_elapsed` at which the outcome was revealed.
    std::optional<float> m_badgeUpShownAt;

    // The managers (pages/ManagerPanel.cpp)
public:
    void ShowManagerBuyPop(bool show);
    /// Selects the manager's kind and redraws the panel; null keeps the selection.
    void RefreshManagerBuyPopByItemManager(const DBItemManager* manager);
    void RefreshManagerBuyPopByCurrentItemManager();

private:
    void InitManagerBuyPop();
    void RefreshManagerBuyInScrollINfo();
    void RefreshManagerBuyUpInfoByPos(int kind);
    void touchManagerPop(Widget& sender);
    void SelectManagerSlot(int kind);

    Handle<Panel> m_managerLayout;
    Handle<Button> m_managerClose, m_managerBuyButton;
    /// One for each kind, in order.
    std::vector<Handle<Button>> m_managerSlots;
    int m_managerSlot = kNoSlot;

    // The coin and heart shops (Shops.cpp)
public:
    void ShowCoinShopPop(bool show);
    void ShowHeartShopPop(bool show);

private:
    void InitShopCoinPopPage();
    void InitShopHeartPopPage();
    void touchShopEvent(Widget& sender);

    Handle<Panel> m_coinShopLayout, m_heartShopLayout;
    /// The coin packs and the raises of the heart cap, cheapest first.
    std::vector<Handle<Button>> m_coinShopItems, m_heartShopItems;
    /// The refill.
    Handle<Button> m_heartShopFirst;
    Handle<Button> m_coinShopClose, m_heartShopClose;

    // The wait for an opponent (SearchPanel.cpp)
public:
    enum class ESearchUserType : int32_t { Matchmaking, Duel };

    /// Also returns to `Matchmaking`, so the type is set afterwards.
    void ShowSearchUserPop(bool show);
    void SetSearchUserPopType(ESearchUserType type);

private:
    void InitSearchUserPop();
    void UpdateDuelWait();

    Handle<Panel> m_searchLayout;
    Handle<Label> m_searchText;
    ESearchUserType m_searchType = ESearchUserType::Matchmaking;
    /// The `m_elapsed` at which the wait began.
    float m_searchStart = 0;

    // ---- Pop-ups ----------------------------------------------------------------------------------------------------

    // Those with a class of their own, which everybody reaches through the lobby (PopHosting.cpp)
public:
    void ShowSettingPopUp(bool show);
    void ShowNickChangePop(bool show);
    void ShowNickChangePopDiaConfirm(bool show, const std::string& name);
    void ShowNormalFriendAddPop(bool show);
    void ShowKeepMsgPopUp(bool show);
    void ShowLadderRankPop(bool show);
    void SetUserRecordType(ERecordType type);
    void ShowUserRecordInfo(bool show);
    void ShowRankAwardExplain(bool show);
    /// With `keepCost`, hiding leaves the price of the chosen entry items off the coin counter.
    void ShowRoomChoicePop(bool show, bool keepCost);
    void ShowRegionSelectWithSpecialPop(bool show);
    void ShowWatchingRoomList(bool show);
    void ShowAppellationlistPop(bool show);
    void ShowSkinChangePop(bool show);
    void ShowReplayList(bool show);
    void ShowArchivementPop(bool show);
    void ShowCouponEnterPop(bool show);
    void ShowRandomGiftDirect(bool show);
    void ShowWaitPop(bool show);
    void ShowOutNetwork(bool show, bool remove);

    /// The mailbox, and the count on its button.
    void RefreshKeep();
    void RefreshTicketCount();
    void RefreshInItemCnt();
    /// The next frame extends the list of achievements.
    void SetArchivePageBottom() { m_archivePageBottom = true; }

private:
    void InitPopUps();
    void HidePopUps();
    void ShowPop(int tag, bool show);
    bool IsPopShown(int tag) const;
    void RemoveWebView();
    void UpdateArchivePage();

    void InitSettingPop();
    void InitNickChangePop();
    void InitPhoneFriendPop();
    void InitKeepPop();
    void InitLadderRankPop();
    void InitUserRecordPop();
    void InitRankGiftAward();
    void InitRankAwardExplainPop();
    void InitRoomChoicePop();
    void InitRegionSelectWithSpecialPop();
    void InitWatchigListPop();
    void InitAppellationlistPop();
    void InitSkinChangePop();
    void InitReplayListPop();
    void InitArchivementPop();
    void InitCouponEnterPop();
    void InitWaitPop();
    void InitOutNetwork();
    void InitWebPop();

    bool m_archivePageBottom = false;

    // The message box, and the queue that shows one thing at a time (PopQueue.cpp)
public:
    /// Each `Set...` appends to the queue.
    void SetMessageBoxS(MsgBoxData request);
    void SetLevelUpCongratulation();
    void SetTutorialAwardPop();
    void SetSpecialRegionLeagePop();
    void SetRankGiftPop();
    void SetNoticePop();
    /// Withdraws the boxes with that id, whether they wait or show.
    void RemovePopWaitMessageBoxData(EMessageBoxID id);

    /// At once, past the queue.
    void ShowMessageBoxS(MsgBoxData request);
    void HideMessageBox();
    void ChangeMessageBoxString(const std::string& text);
    void ShowRankGiftPop(bool show);
    void ShowNoticePop(bool show);

private:
    void InitMessagebox();
    void UpdatePopQueue();
    void QueueModelNews();
    void QueueDuelBoxes();
    void QueueNoticeOnce();

    Handle<MessageBox> m_messageBox;
    std::list<std::unique_ptr<PopWaitData>> m_popWaitList;
    /// Nothing that was taken from the queue is still open.
    bool m_popFree = true;
    bool m_noticeChecked = false;

    // The awards, which close by themselves (Awards.cpp)
public:
    void ShowLevelUpAwardPop(bool show);
    void ShowSpecialRegionLeagePop(bool show);
    void ShowTutorialAwardPop(bool show);

private:
    void InitCongratulationLvUp();
    void EndLevelUpAwardPop() { ShowLevelUpAwardPop(false); }
    void EndSpecialLeageCongPop() { ShowSpecialRegionLeagePop(false); }
    void EndTutorialAwardPop() { ShowTutorialAwardPop(false); }
    void ShowCelebration(Handle<GmUITouchGroup>& group, EJSON_UI layout, const char* name,
                         void (GmUIMainLayer::*end)());
    void HideCelebration(Handle<GmUITouchGroup>& group);

    Handle<Panel> m_lvUpLayout;
    Handle<GmUITouchGroup> m_specialLeagueGroup, m_tutorialAwardGroup;

    // The guided tour of a new player (Tour.cpp)
public:
    /// Each is the name of a panel of the tour's layout.
    enum class TourStep : int {
        None = -1,
        Welcome = 1,
        Rankings,
        SwipeToBadges,
        Badges,
        Upgrade,
        Upgraded,
        SwipeToMyInfo,
        MyInfo,
        Manager,
        SwipeToRankings,
    };

    void ShowTutorial(bool show, TourStep step);
    /// The upgrade that the tour asked for is over, whatever came of it.
    void ResumeTutorialAfterUpgrade();

private:
    friend class TutoTouchGroupHandler;

    void InitTutorial();
    void SetTutorialPage();
    void HideTutorial();
    void ShowTutorialOnlyVislbie(bool visible);
    void touchTutorial(Widget& sender, TouchPhase phase);
    void UpdateEnterGuard();
    void UpgradeBadgeForTutorial();
    void AdvanceTutorialByPage();
    void FinishTutorial();

    Handle<Panel> m_tutorialLayout;
    Handle<GmUITutoTouchGroup> m_tutorialTouchGroup;
    Handle<Widget> m_tutorialPanel;
    TourStep m_tutorialStep = TourStep::None;
    /// Set for the first moments, so that a touch meant for the screen before does not skip a step.
    bool m_enterGuard = false;
};

/// Empty while there is none.
inline Handle<GmUIMainLayer> Lobby()
{
    return GmUIMainLayer::m_pInst;
}
