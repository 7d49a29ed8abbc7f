/*
 * Declares the game session: public senders for the rest of the program, and private handlers that
 * the base session calls. GmSession::Update takes one packet, and Dispatch looks up its answer id,
 * ends the wait that belongs to it and runs the handler on the payload. Handlers enter the table
 * through the Add functions, which the constructor runs once, so declaring a handler here has no
 * effect until one of them registers it. A sender built on Ask sends nothing while another answer
 * is awaited, whereas one built on Tell always sends and starts no wait.
 */
#pragma once

#include "protocol/GmSession.h"

#include <map>
#include <string>
#include <vector>

/// Shows the lobby's spinner while a request is awaited.
class GmClientPacketEvtCallback final : public OxPacketEvtCallback {
public:
    // Both overrides go through GmClientModel::m_pInst, so the client model has to exist whenever
    // a wait starts or ends.
    void OnWaitStart() override;
    void OnWaitEnd() override;
};

/// The connection to the game server: a sender for each request (Requests.cpp) and a handler for each answer that has
/// more to do than end a wait (handlers/).
class GmClientSelect final : public GmSession<GmClientSelect, Request, Answer> {
public:
    // Fills the table group by group. Handle overwrites an earlier entry for the same answer while
    // Acknowledge leaves it in place, so the order of the groups matters if an answer is ever
    // registered twice.
    GmClientSelect();

    // Sign-in and profile
    void ReqLogin(int64_t userId);
    // Request::UserInfo is among the steps that GmNetworkManager counts as signing in, along with
    // Login, ExistNickName, FirstSelectCharAndNick and ReEnterGame. While one of them is awaited,
    // 30 seconds without a packet end in FailSignIn.
    void ReqUserInfo();
    void ReqFirstSelectCharAndNick(const std::string& nick, int16_t manager);
    void ReqExistNickName(const std::string& nick);
    void ReqChangeNick(const std::string& nick);
    void ReqInitRecord();
    void ReqTutorialComplete(uint8_t value);
    void ReqAppellations(int16_t title);
    void ReqMyAppellationList();
    void ReqUpdateUserInfo(const std::string& first, const std::string& second, const std::string& third, int8_t value);
    void ReqChangeLang(int8_t language);
    void ReqCouponAward(const std::string& code);
    void ReqGPGSync(const std::string& playerId);

    // Rooms and the match
    void ReqEnterRoom(uint8_t roomClass, uint8_t itemBits);
    void ReqMakeRoom();
    void ReqLeaveRoom();
    void ReqReEnterGame();
    // Row comes first. Both parameters have the same type, so swapped arguments compile without a
    // warning.
    void ReqReverce(int8_t row, int8_t col);
    void ReqEmoticon(int8_t emoticon);
    void ReqGameOver();
    void ReqRandomGift(uint8_t box, int16_t giftId);
    void ReqFireUser(int64_t userId, int16_t value);

    // Watching and replays
    void ReqEnterObserver(int32_t roomId);
    void ReqLeaveObserver();
    void ReqWatchingRoomList(int32_t offset);
    // Saving takes a 32-bit game id, while ReqReplayTarget and ReqRemoveReplay take a 64-bit
    // replay id. The two are different numbers, though the compiler would convert one to the
    // other.
    void ReqReplaySave(int32_t gameId, const std::string& title);
    void ReqReplayList(int16_t page);
    void ReqReplayListByTimePriority(int16_t page);
    void ReqReplayListMy();
    void ReqReplayTarget(int64_t replayId, int8_t fromMyList);
    void ReqRemoveReplay(int64_t replayId);

    // Purchases and awards
    void ReqBuyCoin(int16_t diaPrice);
    void ReqBuyGold();
    void ReqChargeHeartByDiamond(int8_t currentHearts);
    void ReqIncreaseRechargeAbleheartCnt(int16_t diaPrice);
    // Three one-byte numbers in a row convert into one another silently, so check their order at
    // the call.
    void ReqAward(uint8_t kind, uint8_t hearts, int8_t reason);

    // Badges, managers and skins
    void ReqBuyBadge(uint8_t kind);
    void ReqUpgradeBadge(int64_t badgeId);
    void ReqChangeBadge(int64_t badgeId);
    void ReqBadgeInitOption(int64_t badgeId);
    void ReqBuyChar(uint8_t kind);
    // Takes a 64-bit id. The manager parameter of ReqFirstSelectCharAndNick has only 16 bits,
    // where 70000 would turn into 4464.
    void ReqChangeManager(int64_t managerId);
    void ReqChangeSkin(int16_t skin);
    void ReqMySkinList();

    // Kept gifts
    void ReqKeep();
    void ReqOpenKeep();
    void ReqUseKeep(int64_t keepId);
    void ReqUseKeepArray(const std::vector<int64_t>& keepIds);

    // Regions, rankings and seasons
    void ReqChangeRegion(int16_t region);
    void ReqRegionChangeByDiamond(int16_t region);
    void ReqMyLeagueRankByOffset(int32_t offset, int8_t withMyRank);
    // The region comes before the offset and is narrower, so swapping them would cut the offset
    // down to 16 bits.
    void ReqRegionRankByOffset(int16_t region, int32_t offset);
    void ReqLadderRank(int16_t page);
    void ReqLastResetTimeStampAndAward();

    // Friends and duels
    void ReqFriend(int64_t userId);
    void ReqFriendAnswer(int64_t userId, uint8_t accept);
    void ReqRemoveGmFriend(int64_t friendId);
    void ReqFriendAddListAndRecommend();
    void ReqSearchUser(const std::string& nick);
    void ReqFriendRankScore(const std::vector<int64_t>& friendIds);
    void ReqSendHeart(int64_t friendId);
    void ReqInviteUserCnt();
    void ReqWiramInvite(const std::string& first, const std::string& second, int8_t value);
    void ReqTargetUserInfo(int64_t userId, int8_t isFriend);
    void ReqSimpleTargetUserInfo(const std::vector<std::string>& nicks);
    void ReqDuel(int64_t userId, uint8_t roomClass, int8_t source);
    // The room class comes last here but second in ReqDuel. Its neighbour is one byte wide in
    // both, so mixing up the two orders still compiles.
    void ReqDuelReply(int64_t userId, int8_t accept, uint8_t roomClass);
    void ReqDuelSenderTimeOver();

    // Achievements
    void ReqDayArchivement();
    void ReqAllArchivement();
    void ReqArchiveReward(int32_t kind, int32_t index);

private:
    // Raises the network-out flag whether or not an answer is due, unlike the login session, which
    // fails the sign-in only if one is.
    void OnIoDisconnect() override;
    // Sends back the 32-bit number it reads. The echo goes through Tell, which neither checks for
    // a wait nor starts one, so it leaves even while a request is awaited.
    void ReqGameKeepAlive(OxMemStream& payload) { EchoKeepAlive(payload); }

    // handlers/SignIn.cpp
    void AddSignInHandlers();
    // Dispatch ends an answer's wait before it runs the handler. A handler can therefore Ask for
    // the next step at once, without being refused because of the request it is answering.
    void ReqLoginSucc(OxMemStream& payload);
    void ReqLoginFail(OxMemStream& payload);
    void ReqUserInfoSucc(OxMemStream& payload);
    void ReqUserInfoFail(OxMemStream& payload);
    void ReqFirstSelectCharAndNickSucc(OxMemStream& payload);
    void ReqExistNickNameSucc(OxMemStream& payload);
    // Takes no payload, so it does not fit the Handler type and cannot be put in the table.
    // WasAwaited, which tells an awaited answer from an unasked one, is meaningful only while a
    // handler runs.
    void FailSignInIfAwaited();

    // handlers/Match.cpp
    void AddMatchHandlers();
    void ReqEnterRoomSuccU(OxMemStream& payload);
    void ReqEnterRoomFail(OxMemStream& payload);
    void ReqLeaveRoomSucc(OxMemStream& payload);
    void ReqLeaveRoomFail(OxMemStream& payload);
    void ReqReEnterGameSucc(OxMemStream& payload);
    void ReqReEnterGameFail(OxMemStream& payload);
    // If RequestEndedBy names no request for an answer, Dispatch removes no wait and WasAwaited is
    // false in its handler.
    void NoticeStartGame(OxMemStream& payload);
    // Packets that arrive together are still handled one per Update, so three of them take three
    // frames to work off.
    void NoticeTurn(OxMemStream& payload);
    void NoticeOneMoreTurn(OxMemStream& payload);
    void NoticeOnBoardStartInfo(OxMemStream& payload);
    void NoticeGameOver(OxMemStream& payload);
    void NoticeMissionCompleteU(OxMemStream& payload);
    void ReqReverceSucc(OxMemStream& payload);
    void ReqEmoticonM(OxMemStream& payload);
    void NoticeGameTime(OxMemStream& payload);

    // handlers/Watching.cpp
    void AddWatchingHandlers();
    // Update builds the payload as a local for one packet. A handler that needs its data later has
    // to copy the values, not keep a reference to the stream.
    void ReqEnterObserverSucc(OxMemStream& payload);
    void ReqEnterObserverFail(OxMemStream& payload);
    void ReqLeaveObserverSucc(OxMemStream& payload);
    void NoticeEnterLeaveObserver(OxMemStream& payload);
    void ReqWatchingRoomListSucc(OxMemStream& payload);
    void ReqWatchingRoomListFail(OxMemStream& payload);

    // handlers/Replays.cpp
    void AddReplaysHandlers();
    void ReqReplaySaveSucc(OxMemStream& payload);
    void ReqReplaySaveFail(OxMemStream& payload);
    void ReqReplayListSucc(OxMemStream& payload);
    void ReqReplayListFail(OxMemStream& payload);
    void ReqReplayListMySucc(OxMemStream& payload);
    void ReqReplayListMyFail(OxMemStream& payload);
    void ReqReplayTargetSucc(OxMemStream& payload);
    void ReqReplayTargetFail(OxMemStream& payload);
    void ReqRemoveReplaySucc(OxMemStream& payload);
    void ReqRemoveReplayFail(OxMemStream& payload);
    void ReqReplayListByTimeSucc(OxMemStream& payload);
    void ReqReplayListByTimeFail(OxMemStream& payload);

    // handlers/Economy.cpp
    void AddEconomyHandlers();
    void ReqBuyCoinSucc(OxMemStream& payload);
    void ReqBuyCoinFail(OxMemStream& payload);
    void ReqChargeHeartByDiamondSucc(OxMemStream& payload);
    void ReqChargeHeartByDiamondFail(OxMemStream& payload);
    void NoticeUserSimpleInfo(OxMemStream& payload);
    void ReqAwardSucc(OxMemStream& payload);
    void NoticeHeartRefresh(OxMemStream& payload);
    void NoticeGameInfoForNormal(OxMemStream& payload);
    void ReqRechargeAbleHeartCntSucc(OxMemStream& payload);
    void ReqRechargeAbleHeartCntFail(OxMemStream& payload);

    // handlers/Badges.cpp
    void AddBadgesHandlers();
    // An answer that only ends a wait needs no function here, as Acknowledge stores a null handler
    // for it and Dispatch then calls nothing. For an answer with no entry at all, Dispatch returns
    // false before touching any wait, and Update logs it.
    void ReqBuyBadgeSucc(OxMemStream& payload);
    void ReqUpgradeBadgeSucc(OxMemStream& payload);
    void ReqUpgradeBadgeFail(OxMemStream& payload);
    void ReqChangeBadgeSucc(OxMemStream& payload);
    void ReqInitBadgeOptionSucc(OxMemStream& payload);
    void NoticeGiveBadge(OxMemStream& payload);
    void ReqChangeSkinSucc(OxMemStream& payload);
    void ReqMySkinListSucc(OxMemStream& payload);

    // handlers/Managers.cpp
    void AddManagersHandlers();
    void ReqBuyCharSucc(OxMemStream& payload);
    void ReqChangeManagerSucc(OxMemStream& payload);

    // handlers/Profile.cpp
    void AddProfileHandlers();
    void ReqChangeNickSucc(OxMemStream& payload);
    void ReqInitRecordSucc(OxMemStream& payload);
    void ReqInitRecordFail(OxMemStream& payload);
    void NoticeInformM(OxMemStream& payload);
    void NoticeAppellation(OxMemStream& payload);
    void ReqTutorialCompleteSucc(OxMemStream& payload);
    void ReqTutorialCompleteFail(OxMemStream& payload);
    void ReqAppellationSucc(OxMemStream& payload);
    void ReqMyAppellationListSucc(OxMemStream& payload);

    // handlers/Settings.cpp
    void AddSettingsHandlers();
    void ReqCouponAwardSucc(OxMemStream& payload);
    void ReqCouponAwardFail(OxMemStream& payload);
    void ReqGPGSyncSucc(OxMemStream& payload);
    void ReqGPGSyncFail(OxMemStream& payload);

    // handlers/Mailbox.cpp
    void AddMailboxHandlers();
    void ReqKeepSucc(OxMemStream& payload);
    void ReqKeepFail(OxMemStream& payload);
    void ReqOpenKeepSucc(OxMemStream& payload);
    void NoticeKeepInvalid(OxMemStream& payload);
    void ReqUseKeepSucc(OxMemStream& payload);
    void ReqUserKeepArraySucc(OxMemStream& payload);

    // handlers/Gifts.cpp
    void AddGiftsHandlers();
    // Handle accepts only members that return void and take an OxMemStream reference, so a handler
    // with another signature fails to compile where it is registered.
    void ReqRandomGiftSucc(OxMemStream& payload);
    void ReqRandomGiftFail(OxMemStream& payload);

    // handlers/Friends.cpp
    void AddFriendsHandlers();
    void ReqInviteUserCntAck(OxMemStream& payload);
    void ReqWiramInviteFCheckSucc(OxMemStream& payload);
    void ReqWiramInviteFCheckFail(OxMemStream& payload);
    void ReqWiramFriendRankSucc(OxMemStream& payload);
    void ReqSendHeartToFriendSucc(OxMemStream& payload);
    void ReqFriendFail(OxMemStream& payload);
    void ReqFriendDeleteSucc(OxMemStream& payload);
    void ReqFriendAnswerSucc(OxMemStream& payload);
    void ReqFriendAnswerFail(OxMemStream& payload);
    void NoticeFriendSucc(OxMemStream& payload);
    void ReqFriendRecommandAndListSucc(OxMemStream& payload);
    void ReqFriendSearchSucc(OxMemStream& payload);

    // handlers/Duels.cpp
    void AddDuelsHandlers();
    void ReqTargetUserInfoAck(OxMemStream& payload);
    void ReqDuelSucc(OxMemStream& payload);
    void ReqDuelFail(OxMemStream& payload);
    void ReqDuelReplyFail(OxMemStream& payload);
    void NoticeDuelQuestion(OxMemStream& payload);
    void NoticeDuelCancel(OxMemStream& payload);
    void NoticeDuelStartForReqUser(OxMemStream& payload);
    void NoticeDuelSenderTimeOver(OxMemStream& payload);

    // handlers/Rankings.cpp
    void AddRankingsHandlers();
    // Handlers can stay private although the base class calls them, because access is checked
    // where the member pointer is formed, inside this class.
    void ReqChangeRegionSucc(OxMemStream& payload);
    void ReqChangeRegionFail(OxMemStream& payload);
    void ReqMyLeagueRankByOffsetSucc(OxMemStream& payload);
    void ReqRegionRankByOffsetSucc(OxMemStream& payload);
    void ReqRegionRankByOffsetFail(OxMemStream& payload);
    void ReqRegionChangeByDiamondSucc(OxMemStream& payload);
    void ReqLastResetTimeStampAndAwardWiramAck(OxMemStream& payload);
    void ReqLadderRankSucc(OxMemStream& payload);

    // handlers/Achievements.cpp
    void AddAchievementsHandlers();
    void ReqDayArchivementSucc(OxMemStream& payload);
    void ReqAllArchivementSucc(OxMemStream& payload);
    void ReqArchiveRewardSucc(OxMemStream& payload);
    void ReqArchiveRewardFail(OxMemStream& payload);
    void NoticeResetDayArchive(OxMemStream& payload);

    // The constructor passes this member's address to the base session, so the session object has
    // to stay where it was built.
    GmClientPacketEvtCallback m_waitCallback;
    /// The players whose friend requests wait for my answer; every value is 1.
    std::map<int64_t, int> m_mapFriendRequest;
    /// The first list of each kind comes unasked, and opens no pop-up.
    bool m_bDayArchiveSeen = false;
    // The manager keeps one GmClientSelect for its whole life and reopens it to reconnect, so a
    // new connection does not by itself set this back to false.
    bool m_bAllArchiveSeen = false;
};
