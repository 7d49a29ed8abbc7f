/*
 * Traces an answer back to the request that it ends, with the login ids and the game ids kept
 * apart. Two constant tables pair requests with their success and failure answers. Each overload
 * of RequestEndedBy passes its own table to findRequest, which scans the rows from the top and
 * returns the request of the first match, or nothing. There is no state to change, so a lookup
 * depends on the tables alone.
 */
#include "protocol/PacketIds.h"

namespace {

// The id types are parameters so that one table cannot mix the two families: an Answer in a
// LoginAnswer column does not compile.
template <class RequestId, class AnswerId>
struct Exchange {
    RequestId request;
    // Also holds the single answer of a row without a failure, as for Emoticon and TargetUserInfo.
    AnswerId success;
    /// Absent where one answer serves for both.
    std::optional<AnswerId> failure;
};

using enum LoginAnswer;
using enum Answer;

// The two declarations above let the answers stand without their enum's name, so LoginAnswer and
// Answer must not share one. The requests stay qualified, since both families have a Login.
constexpr Exchange<LoginRequest, LoginAnswer> kLoginExchanges[] = {
    {LoginRequest::Login, CLReqLoginSucc, CLReqLoginFail},
    {LoginRequest::MakeAccount, CLReqMakeAccountSucc, CLReqMakeAccountFail},
    {LoginRequest::GPGLogin, CLReqGPGLoginSucc, CLReqGPGLoginFail},
};

// The pairs have to be written out because the names do not always correspond: SearchUser ends
// with ReqFriendSearchSucc, and FriendRankScore with ReqWiramFriendRankSucc. An answer belongs in
// one row only, as a second row with it would never be reached.
constexpr Exchange<Request, Answer> kGameExchanges[] = {
    {Request::Login, ReqLoginSucc, ReqLoginFail},
    {Request::UserInfo, ReqUserInfoSucc, ReqUserInfoFail},
    {Request::FirstSelectCharAndNick, ReqFirstSelectCharAndNickSucc, ReqFirstSelectCharAndNickFail},
    {Request::ChangeRegion, ReqChangeRegionSucc, ReqChangeRegionFail},
    {Request::EnterRoom, ReqEnterRoomSuccU, ReqEnterRoomFail},
    {Request::MakeRoom, ReqMakeRoomSucc, ReqMakeRoomFail},
    {Request::LeaveRoom, ReqLeaveRoomSucc, ReqLeaveRoomFail},
    {Request::ReEnterGame, ReqReEnterGameSucc, ReqReEnterGameFail},
    {Request::Reverce, ReqReverceSucc, ReqReverceFail},
    {Request::Emoticon, ReqEmoticonM},
    {Request::BuyCoin, ReqBuyCoinSucc, ReqBuyCoinFail},
    {Request::BuyGold, ReqBuyGoldSucc, ReqBuyGoldFail},
    {Request::ChargeHeartByDiamond, ReqChargeHeartByDiamondSucc, ReqChargeHeartByDiamondFail},
    {Request::BuyBadge, ReqBuyBadgeSucc, ReqBuyBadgeFail},
    {Request::BuyChar, ReqBuyCharSucc, ReqBuyCharFail},
    {Request::UpgradeBadge, ReqUpgradeBadgeSucc, ReqUpgradeBadgeFail},
    {Request::ChangeNick, ReqChangeNickSucc, ReqChangeNickFail},
    {Request::ChangeBadge, ReqChangeBadgeSucc, ReqChangeBadgeFail},
    {Request::BadgeInitOption, ReqInitBadgeOptionSucc, ReqInitBadgeOptionFail},
    {Request::ChangeManager, ReqChangeManagerSucc, ReqChangeManagerFail},
    {Request::InitRecord, ReqInitRecordSucc, ReqInitRecordFail},
    {Request::OpenKeep, ReqOpenKeepSucc, ReqOpenKeepFail},
    {Request::UseKeep, ReqUseKeepSucc, ReqUseKeepFail},
    {Request::UseKeepArray, ReqUserKeepArraySucc, ReqUserKeepArrayFail},
    {Request::RandomGift, ReqRandomGiftSucc, ReqRandomGiftFail},
    {Request::TutorialComplete, ReqTutorialCompleteSucc, ReqTutorialCompleteFail},
    {Request::MyLeagueRankByOffset, ReqMyLeagueRankByOffsetSucc, ReqMyLeagueRankByOffsetFail},
    {Request::RegionRankByOffset, ReqRegionRankByOffsetSucc, ReqRegionRankByOffsetFail},
    {Request::RegionChangeByDiamond, ReqRegionChangeByDiamondSucc, ReqRegionChangeByDiamondFail},
    {Request::Appellations, ReqAppellationSucc, ReqAppellationFail},
    {Request::TargetUserInfo, ReqTargetUserInfoAck},
    {Request::Duel, ReqDuelSucc, ReqDuelFail},
    {Request::DuelReply, ReqDuelReplySucc, ReqDuelReplyFail},
    {Request::FriendRankScore, ReqWiramFriendRankSucc, ReqWiramFriendRankFail},
    {Request::EnterObserver, ReqEnterObserverSucc, ReqEnterObserverFail},
    {Request::LeaveObserver, ReqLeaveObserverSucc, ReqLeaveObserverFail},
    {Request::ExistNickName, ReqExistNickNameSucc, ReqExistNickNameFail},
    {Request::WatchingRoomList, ReqWatchingRoomListSucc, ReqWatchingRoomListFail},
    {Request::ReplaySave, ReqReplaySaveSucc, ReqReplaySaveFail},
    {Request::ReplayList, ReqReplayListSucc, ReqReplayListFail},
    {Request::ReplayListMy, ReqReplayListMySucc, ReqReplayListMyFail},
    {Request::ReplayTarget, ReqReplayTargetSucc, ReqReplayTargetFail},
    {Request::RemoveReplay, ReqRemoveReplaySucc, ReqRemoveReplayFail},
    {Request::DayArchivement, ReqDayArchivementSucc, ReqDayArchivementFail},
    {Request::AllArchivement, ReqAllArchivementSucc, ReqAllArchivementFail},
    {Request::ArchiveReward, ReqArchiveRewardSucc, ReqArchiveRewardFail},
    {Request::MySkinList, ReqMySkinListSucc, ReqMySkinListFail},
    {Request::MyAppellationList, ReqMyAppellationListSucc, ReqMyAppellationListFail},
    {Request::ReplayListByTimePriority, ReqReplayListByTimeSucc, ReqReplayListByTimeFail},
    {Request::LadderRank, ReqLadderRankSucc, ReqLadderRankFail},
    {Request::FriendAddListAndRecommend, ReqFriendRecommandAndListSucc, ReqFriendRecommandAndListFail},
    {Request::SearchUser, ReqFriendSearchSucc, ReqFriendSearchFail},
    {Request::IncreaseRechargeAbleheartCnt, ReqRechargeAbleHeartCntSucc, ReqRechargeAbleHeartCntFail},
    {Request::CouponAward, ReqCouponAwardSucc, ReqCouponAwardFail},
    {Request::GPGSync, ReqGPGSyncSucc, ReqGPGSyncFail},
};

// RequestId appears in no parameter, so it cannot be deduced and callers must name it.
template <class RequestId>
std::optional<RequestId> findRequest(const auto& exchanges, auto answer)
{
    // An empty optional equals no answer, so a row without a failure needs no check of its own.
    // ReqBuyCoinFail differs from the success of BuyCoin but equals its failure, which gives
    // Request::BuyCoin.
    for (const auto& exchange : exchanges)
        if (exchange.success == answer || exchange.failure == answer)
            return exchange.request;
    // Reached by answers that no row holds, such as NoticeResetDayArchive.
    return std::nullopt;
}

} // namespace

std::optional<LoginRequest> RequestEndedBy(LoginAnswer answer)
{
    return findRequest<LoginRequest>(kLoginExchanges, answer);
}

// The type of the answer picks the overload: ReqLoginSucc gives Request::Login here, while
// CLReqLoginSucc gives LoginRequest::Login above.
std::optional<Request> RequestEndedBy(Answer answer)
{
    return findRequest<Request>(kGameExchanges, answer);
}
