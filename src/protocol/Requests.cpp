/*
 * Turns each call into a request to the game server. A method names its Request id and hands its
 * arguments to Ask or Tell in the order of the packet, so that order and the integer types belong
 * to the format. Lists go through Counted, which puts their length in front. The requests sent
 * with Tell have no row in the table of PacketIds.cpp, so RequestEndedBy never names them. Two
 * methods also take data from the model instances, which must exist by then.
 */
#include "protocol/GmClientSelect.h"
#include "protocol/model/GmGameFriends.h"
#include "protocol/model/GmGameInfo.h"

#include <algorithm>
#include <limits>

namespace {

constexpr uint8_t kLoginKind = 1;

/// A list as a request holds it: its length as a `Count`, then that many elements.
template <class Count, class Element>
struct Counted {
    // Lets a whole list be streamed like a single field, so it can be passed among the other
    // arguments of a request.
    friend OxMemStream& operator<<(OxMemStream& payload, const Counted& list)
    {
        // Capped at what Count can hold. For 300 elements and a uint8_t, 255 is written; a bare
        // cast would write 44 and leave the reader out of step with the elements. An empty list is
        // just a zero count.
        const size_t count = std::min<size_t>(list.elements.size(), std::numeric_limits<Count>::max());
        payload << static_cast<Count>(count);
        // Runs to the capped count, not to the size of the list, so that the number written and
        // the elements behind it agree.
        for (size_t i = 0; i < count; ++i)
            payload << list.elements[i];
        return payload;
    }

    // A reference, not a copy, so the list must outlive this object. The calls below build it
    // within the call that sends it, where that holds.
    const std::vector<Element>& elements;
};

} // namespace

// Sign-in and profile

void GmClientSelect::ReqLogin(int64_t userId)
{
    // The caller gives only the user id; the version is taken from the model at the moment of the
    // call.
    Ask(Request::Login, userId, kLoginKind, GmGameInfo::m_pInst->m_wClientVersion);
}

void GmClientSelect::ReqUserInfo()
{
    Ask(Request::UserInfo);
}

void GmClientSelect::ReqFirstSelectCharAndNick(const std::string& nick, int16_t manager)
{
    Ask(Request::FirstSelectCharAndNick, nick, manager);
}

void GmClientSelect::ReqExistNickName(const std::string& nick)
{
    Ask(Request::ExistNickName, nick);
}

void GmClientSelect::ReqChangeNick(const std::string& nick)
{
    // The line is logged only when Ask returns true, so the log does not show each attempt.
    if (Ask(Request::ChangeNick, nick))
        logLine("ReqChangeNick nick(%s)", nick.c_str());
}

void GmClientSelect::ReqInitRecord()
{
    Ask(Request::InitRecord);
}

void GmClientSelect::ReqTutorialComplete(uint8_t value)
{
    Ask(Request::TutorialComplete, value);
}

void GmClientSelect::ReqAppellations(int16_t title)
{
    Ask(Request::Appellations, title);
}

void GmClientSelect::ReqMyAppellationList()
{
    Ask(Request::MyAppellationList);
}

void GmClientSelect::ReqUpdateUserInfo(const std::string& first, const std::string& second, const std::string& third,
                                       int8_t value)
{
    // The three strings have the same type, so the compiler will not notice if two of them are
    // swapped.
    Tell(Request::UpdateUserInfo, first, second, third, value);
}

void GmClientSelect::ReqChangeLang(int8_t language)
{
    Tell(Request::ChangeLang, language);
}

void GmClientSelect::ReqCouponAward(const std::string& code)
{
    Ask(Request::CouponAward, code);
}

void GmClientSelect::ReqGPGSync(const std::string& playerId)
{
    Ask(Request::GPGSync, playerId);
}

// Rooms and the match

void GmClientSelect::ReqEnterRoom(uint8_t roomClass, uint8_t itemBits)
{
    Ask(Request::EnterRoom, roomClass, itemBits);
}

void GmClientSelect::ReqMakeRoom()
{
    Ask(Request::MakeRoom);
}

void GmClientSelect::ReqLeaveRoom()
{
    if (Ask(Request::LeaveRoom))
        logLine("ReqLeaveRoom");
}

void GmClientSelect::ReqReEnterGame()
{
    Ask(Request::ReEnterGame);
}

void GmClientSelect::ReqReverce(int8_t row, int8_t col)
{
    Ask(Request::Reverce, row, col);
}

void GmClientSelect::ReqEmoticon(int8_t emoticon)
{
    // The one request here that ends with the same answer whether it succeeds or not, apart from
    // TargetUserInfo.
    Ask(Request::Emoticon, emoticon);
}

void GmClientSelect::ReqGameOver()
{
    Tell(Request::GameOver);
}

void GmClientSelect::ReqRandomGift(uint8_t box, int16_t giftId)
{
    Ask(Request::RandomGift, box, giftId);
}

void GmClientSelect::ReqFireUser(int64_t userId, int16_t value)
{
    Tell(Request::FireUser, userId, value);
}

// Watching and replays

void GmClientSelect::ReqEnterObserver(int32_t roomId)
{
    Ask(Request::EnterObserver, roomId);
}

void GmClientSelect::ReqLeaveObserver()
{
    Ask(Request::LeaveObserver);
}

void GmClientSelect::ReqWatchingRoomList(int32_t offset)
{
    Ask(Request::WatchingRoomList, offset);
}

void GmClientSelect::ReqReplaySave(int32_t gameId, const std::string& title)
{
    Ask(Request::ReplaySave, gameId, title);
}

void GmClientSelect::ReqReplayList(int16_t page)
{
    Ask(Request::ReplayList, page);
}

void GmClientSelect::ReqReplayListByTimePriority(int16_t page)
{
    // Sends the same single field as ReqReplayList, but under an id with answers of its own, so
    // the two kinds of list can be told apart when they arrive.
    Ask(Request::ReplayListByTimePriority, page);
}

void GmClientSelect::ReqReplayListMy()
{
    Ask(Request::ReplayListMy);
}

void GmClientSelect::ReqReplayTarget(int64_t replayId, int8_t fromMyList)
{
    Ask(Request::ReplayTarget, replayId, fromMyList);
}

void GmClientSelect::ReqRemoveReplay(int64_t replayId)
{
    Ask(Request::RemoveReplay, replayId);
}

// Purchases and awards

void GmClientSelect::ReqBuyCoin(int16_t diaPrice)
{
    // The price travels in 16 signed bits, so it can be 32767 at most.
    Ask(Request::BuyCoin, diaPrice);
}

void GmClientSelect::ReqBuyGold()
{
    Ask(Request::BuyGold);
}

void GmClientSelect::ReqChargeHeartByDiamond(int8_t currentHearts)
{
    Ask(Request::ChargeHeartByDiamond, currentHearts);
}

void GmClientSelect::ReqIncreaseRechargeAbleheartCnt(int16_t diaPrice)
{
    Ask(Request::IncreaseRechargeAbleheartCnt, diaPrice);
}

void GmClientSelect::ReqAward(uint8_t kind, uint8_t hearts, int8_t reason)
{
    // Logged before sending and whatever comes of it, unlike the nickname change, which waits for
    // the result of Ask.
    logLine("ReqAward, currnet heart cnt:%d", hearts);
    Tell(Request::Award, kind, hearts, reason);
}

// Badges, managers and skins

void GmClientSelect::ReqBuyBadge(uint8_t kind)
{
    // Names a kind, whereas the upgrade, change and option requests below name one particular
    // badge by its 64-bit id.
    Ask(Request::BuyBadge, kind);
}

void GmClientSelect::ReqUpgradeBadge(int64_t badgeId)
{
    Ask(Request::UpgradeBadge, badgeId);
}

void GmClientSelect::ReqChangeBadge(int64_t badgeId)
{
    Ask(Request::ChangeBadge, badgeId);
}

void GmClientSelect::ReqBadgeInitOption(int64_t badgeId)
{
    Ask(Request::BadgeInitOption, badgeId);
}

void GmClientSelect::ReqBuyChar(uint8_t kind)
{
    Ask(Request::BuyChar, kind);
}

void GmClientSelect::ReqChangeManager(int64_t managerId)
{
    // Takes the 64-bit id of a manager, not the kind that ReqBuyChar sends in one byte.
    Ask(Request::ChangeManager, managerId);
}

void GmClientSelect::ReqChangeSkin(int16_t skin)
{
    Tell(Request::ChangeSkin, skin);
}

void GmClientSelect::ReqMySkinList()
{
    Ask(Request::MySkinList);
}

// Kept gifts

void GmClientSelect::ReqKeep()
{
    // Also called by ReqArchiveRewardSucc, when a reward has gone to the mailbox.
    Tell(Request::Keep);
}

void GmClientSelect::ReqOpenKeep()
{
    Ask(Request::OpenKeep);
}

void GmClientSelect::ReqUseKeep(int64_t keepId)
{
    Ask(Request::UseKeep, keepId);
}

void GmClientSelect::ReqUseKeepArray(const std::vector<int64_t>& keepIds)
{
    // The count is one byte, so a call covers 255 gifts at most: of 300 ids, the last 45 are not
    // sent.
    Ask(Request::UseKeepArray, Counted<uint8_t, int64_t>{keepIds});
}

// Regions, rankings and seasons

void GmClientSelect::ReqChangeRegion(int16_t region)
{
    Ask(Request::ChangeRegion, region);
}

void GmClientSelect::ReqRegionChangeByDiamond(int16_t region)
{
    Ask(Request::RegionChangeByDiamond, region);
}

void GmClientSelect::ReqMyLeagueRankByOffset(int32_t offset, int8_t withMyRank)
{
    // The flag goes ahead of the offset, the reverse of the parameters. For offset 30 with the
    // flag set, the 1 comes first and then the 30; as their widths differ, swapping them would
    // garble both.
    Ask(Request::MyLeagueRankByOffset, withMyRank, offset);
}

void GmClientSelect::ReqRegionRankByOffset(int16_t region, int32_t offset)
{
    Ask(Request::RegionRankByOffset, region, offset);
}

void GmClientSelect::ReqLadderRank(int16_t page)
{
    Ask(Request::LadderRank, page);
}

void GmClientSelect::ReqLastResetTimeStampAndAward()
{
    // The count is 16 bits wide here, which leaves room for 32767 friends. Should GetFriendIds
    // return a new vector, it lives until Tell has returned.
    Tell(Request::LastResetTimeStampAndAward, Counted<int16_t, int64_t>{GmGameFriends::m_pInst->GetFriendIds()});
}

// Friends and duels

void GmClientSelect::ReqFriend(int64_t userId)
{
    Tell(Request::Friend, userId);
}

void GmClientSelect::ReqFriendAnswer(int64_t userId, uint8_t accept)
{
    Tell(Request::FriendAnswer, userId, accept);
}

void GmClientSelect::ReqRemoveGmFriend(int64_t friendId)
{
    Tell(Request::RemoveGmFriend, friendId);
}

void GmClientSelect::ReqFriendAddListAndRecommend()
{
    Ask(Request::FriendAddListAndRecommend);
}

void GmClientSelect::ReqSearchUser(const std::string& nick)
{
    Ask(Request::SearchUser, nick);
}

void GmClientSelect::ReqFriendRankScore(const std::vector<int64_t>& friendIds)
{
    Ask(Request::FriendRankScore, Counted<int16_t, int64_t>{friendIds});
}

void GmClientSelect::ReqSendHeart(int64_t friendId)
{
    Tell(Request::SendHeart, friendId);
}

void GmClientSelect::ReqInviteUserCnt()
{
    Tell(Request::InviteUserCnt);
}

void GmClientSelect::ReqWiramInvite(const std::string& first, const std::string& second, int8_t value)
{
    Tell(Request::WiramInvite, first, second, value);
}

void GmClientSelect::ReqTargetUserInfo(int64_t userId, int8_t isFriend)
{
    Ask(Request::TargetUserInfo, userId, isFriend);
}

void GmClientSelect::ReqSimpleTargetUserInfo(const std::vector<std::string>& nicks)
{
    Ask(Request::SimpleTargetUserInfo, Counted<uint8_t, std::string>{nicks});
}

void GmClientSelect::ReqDuel(int64_t userId, uint8_t roomClass, int8_t source)
{
    Ask(Request::Duel, userId, roomClass, source);
}

void GmClientSelect::ReqDuelReply(int64_t userId, int8_t accept, uint8_t roomClass)
{
    // The room class comes last here but second in ReqDuel. It and the reply are one byte each, so
    // a swap would compile and keep the packet's length while changing its meaning.
    Ask(Request::DuelReply, userId, accept, roomClass);
}

void GmClientSelect::ReqDuelSenderTimeOver()
{
    Tell(Request::DuelSenderTimeOver);
}

// Achievements

void GmClientSelect::ReqDayArchivement()
{
    Ask(Request::DayArchivement);
}

void GmClientSelect::ReqAllArchivement()
{
    Ask(Request::AllArchivement);
}

void GmClientSelect::ReqArchiveReward(int32_t kind, int32_t index)
{
    // Both go out as 32 bits, although the success answer brings the index back in 16.
    Ask(Request::ArchiveReward, kind, index);
}
