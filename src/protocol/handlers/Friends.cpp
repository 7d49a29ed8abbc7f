/*
 * Keeps the friend list, the open friend requests, the season scores and the invitation count in
 * step with the server. Friends live in GmGameFriends, while the ids of players who have asked for
 * friendship are kept in m_mapFriendRequest. That map decides who is left out of the
 * recommendations and which kind of row a search result gets. It is rebuilt whenever the full list
 * arrives and loses an id when that player becomes a friend.
 */
#include "app/Captions.h"
#include "lobby/popups/GmUINormalFriendAddPop.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/handlers/Refusals.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameFriends.h"

#include <cstdlib>

namespace {

constexpr Refusal kPlayerGone = {ErrorCode::kNotFound, Text::FriendGone};
constexpr Refusal kAlreadyAsked = {10, Text::FriendAlreadyAsked};
constexpr Refusal kAlreadyFriends = {ErrorCode::kAlreadyFriends, Text::ErrorAlreadyFriends};
constexpr Refusal kListFull = {18, Text::FriendListFull};

/// Every so many invitations earn a gift in the mailbox.
constexpr int kInvitationsPerGift = 5;

// It has the width of the byte it is made from, so the cast in ReqFriendSearchSucc accepts every
// value; one that is neither of these two matches no branch there and has no effect.
enum class SearchResult : int8_t { Nobody, Found };

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

GmGameFriends& friends()
{
    return *GmGameFriends::m_pInst;
}

// Looked up again under the lobby for each answer, so no handle to a pop-up is kept from one
// packet to the next.
Handle<GmUINormalFriendAddPop> searchPop()
{
    return FindPop<GmUINormalFriendAddPop>(Lobby());
}

// My own id is no stranger either, which keeps me out of the recommendations and the search
// results.
bool isStranger(int64_t userId)
{
    return userId != model().m_MyInfo.m_llUserId && !friends().GetFriendById(userId);
}

// The reference comes from AddFriend and not from the local entry, which has been moved away.
// NoticeFriendSucc uses it at once and does not hold on to it.
const Friend& takeNewFriend(OxMemStream& payload)
{
    Friend entry;
    payload >> entry;
    return friends().AddFriend(std::move(entry));
}

} // namespace

void GmClientSelect::AddFriendsHandlers()
{
    Handle(Answer::NoticeFriendSucc, &GmClientSelect::NoticeFriendSucc);
    Handle(Answer::ReqFriendFail, &GmClientSelect::ReqFriendFail);
    Handle(Answer::ReqFriendAnswerSucc, &GmClientSelect::ReqFriendAnswerSucc);
    Handle(Answer::ReqFriendAnswerFail, &GmClientSelect::ReqFriendAnswerFail);
    Handle(Answer::ReqFriendDeleteSucc, &GmClientSelect::ReqFriendDeleteSucc);
    Handle(Answer::ReqFriendRecommandAndListSucc, &GmClientSelect::ReqFriendRecommandAndListSucc);
    Handle(Answer::ReqFriendSearchSucc, &GmClientSelect::ReqFriendSearchSucc);
    Handle(Answer::ReqSendHeartToFriendSucc, &GmClientSelect::ReqSendHeartToFriendSucc);
    Handle(Answer::ReqWiramFriendRankSucc, &GmClientSelect::ReqWiramFriendRankSucc);
    Handle(Answer::ReqInviteUserCntAck, &GmClientSelect::ReqInviteUserCntAck);
    Handle(Answer::ReqWiramInviteFCheckSucc, &GmClientSelect::ReqWiramInviteFCheckSucc);
    Handle(Answer::ReqWiramInviteFCheckFail, &GmClientSelect::ReqWiramInviteFCheckFail);
    Acknowledge({Answer::ReqWiramFriendRankFail, Answer::ReqSendHeartToFriendFail, Answer::ReqFriendSucc,
                 Answer::ReqFriendRecommandAndListFail, Answer::ReqFriendSearchFail});
}

void GmClientSelect::NoticeFriendSucc(OxMemStream& payload)
{
    // The new friend's request is settled, so its id leaves the map; erasing an id that is not
    // there does nothing.
    m_mapFriendRequest.erase(takeNewFriend(payload).m_llUserId);
}

void GmClientSelect::ReqFriendFail(OxMemStream& payload)
{
    ShowRefusal(payload.Read<uint8_t>(), {kPlayerGone, kAlreadyAsked, kAlreadyFriends, kListFull});
}

void GmClientSelect::ReqFriendAnswerSucc(OxMemStream& payload)
{
    const auto accepted = payload.Read<uint8_t>();
    // 0 means there is no new friend, and no friend data is read.
    if (accepted == 0)
        return;
    takeNewFriend(payload);
    model().m_bFriendRankRefresh = true;
    // A value of 1 also asks for rank scores, with the ids of the whole list, so the new friend
    // has to be added first. Other values above 0 add the friend and set the refresh flag.
    if (accepted == 1)
        SendWhenConnected(&GmClientSelect::ReqFriendRankScore, friends().GetFriendIds());
}

void GmClientSelect::ReqFriendAnswerFail(OxMemStream& payload)
{
    ShowRefusal(payload.Read<uint8_t>(), {kPlayerGone, kListFull});
}

void GmClientSelect::ReqFriendDeleteSucc(OxMemStream& payload)
{
    const auto friendId = payload.Read<int64_t>();
    if (const Friend* entry = friends().GetFriendById(friendId)) {
        // The row has to go before the friend does: entry points to the friend's data, which
        // RemoveFriend takes out of the list.
        Lobby().with(&GmUIMainLayer::RemoveFriendRankItem, *entry);
        friends().RemoveFriend(friendId);
    }
}

void GmClientSelect::ReqFriendRecommandAndListSucc(OxMemStream& payload)
{
    const auto pop = searchPop().with(&GmUINormalFriendAddPop::RemoveAllListItem);
    // Shared by both loops below; each pass overwrites all three before using them.
    int64_t userId = 0;
    int64_t time = 0;
    std::string nick;

    m_mapFriendRequest.clear();
    // The requests must be read first, because the second loop checks its players against the map
    // filled here.
    payload.Repeat(payload.Read<int16_t>(), [&] {
        payload >> userId >> nick >> time;
        m_mapFriendRequest[userId] = 1;
        pop.with(&GmUINormalFriendAddPop::AddReqFriend, userId, nick, time);
    });
    payload.Repeat(payload.Read<int16_t>(), [&] {
        // In this list the time comes before the name, the reverse of the requests above.
        payload >> userId >> time >> nick;
        // A player who is in both lists gets one row, as a request. With 7 among the requests, a
        // recommended 7 is read and passed over.
        if (isStranger(userId) && !m_mapFriendRequest.contains(userId))
            pop.with(&GmUINormalFriendAddPop::AddRecommandFriend, userId, nick, time);
    });
    Lobby().with(&GmUIMainLayer::ShowNormalFriendAddPop, true);
}

void GmClientSelect::ReqFriendSearchSucc(OxMemStream& payload)
{
    const SearchResult result{payload.Read<int8_t>()};
    std::string nick;
    if (result == SearchResult::Nobody) {
        // Here the name follows the result directly; when somebody was found, the player's id
        // stands between them.
        payload >> nick;
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(formatText(Text::FriendNotFound, nick)));
    } else if (result == SearchResult::Found) {
        const auto userId = payload.Read<int64_t>();
        payload >> nick;
        // The old rows go even if the player found turns out to be me or a friend, in which case
        // no new row is added.
        const auto pop = searchPop().with(&GmUINormalFriendAddPop::RemoveAllListItem);
        // A player who has already asked for friendship gets the row of a request, another one
        // that of a recommendation. The answer brings no time, so the row takes the server's
        // current time.
        const auto addRow = m_mapFriendRequest.contains(userId) ? &GmUINormalFriendAddPop::AddReqFriend
                                                                : &GmUINormalFriendAddPop::AddRecommandFriend;
        if (isStranger(userId))
            pop.with(addRow, userId, nick, model().GetCurrentServerTime());
    }
}

void GmClientSelect::ReqSendHeartToFriendSucc(OxMemStream& payload)
{
    if (Friend* entry = friends().GetFriendById(payload.Read<int64_t>())) {
        // The time is the last thing read, so it can stay in the packet when the id belongs to no
        // friend.
        payload >> entry->m_llHeartSendTime;
        Lobby().with(&GmUIMainLayer::OnUpdateGameFriend, *entry);
    }
}

void GmClientSelect::ReqWiramFriendRankSucc(OxMemStream& payload)
{
    std::vector<GmFriendSeasonScore>& scores = model().m_vecFriendSeasonScore;
    scores.clear();
    payload.ReadList<int16_t>(scores);
    // My own score is taken from the profile and joins the list before the lobby redraws the rank.
    scores.push_back({model().m_MyInfo.m_llUserId, model().m_MyInfo.m_nLeagueScore});
    for (const auto& [userId, score] : scores)
        if (Friend* entry = friends().GetFriendById(userId))
            entry->m_nSeasonScore = score;
    Lobby().with(&GmUIMainLayer::RefreshFriendRank).with(&GmUIMainLayer::RefreshFriendRankOwnerInfo);
}

void GmClientSelect::ReqInviteUserCntAck(OxMemStream& payload)
{
    // Read only to get past it: the count starts one byte later.
    payload.Read<int8_t>();
    model().m_nInviteCnt = payload.Read<int16_t>();
}

void GmClientSelect::ReqWiramInviteFCheckSucc(OxMemStream& payload)
{
    constexpr int kDecimal = 10;
    std::string invited;
    payload >> invited;
    // The id arrives as text, so "12345" becomes the key 12345. Text that does not start with a
    // number gives the key 0.
    model().m_mapInviteCheck[std::strtoll(invited.c_str(), nullptr, kDecimal)] = 0;
    model().m_nInviteCnt = payload.Read<int16_t>();
    // Counts of 5, 10 or 15 fetch the mailbox again, 11 does not; a count of 0 passes the test as
    // well.
    if (model().m_nInviteCnt % kInvitationsPerGift == 0)
        SendWhenConnected(&GmClientSelect::ReqKeep);
}

void GmClientSelect::ReqWiramInviteFCheckFail(OxMemStream& payload)
{
    // A refused invitation still brings the current count, but it does not ask for the mailbox.
    model().m_nInviteCnt = payload.Read<int16_t>();
}
