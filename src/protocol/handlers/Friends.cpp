#include "protocol/GmClientSelect.h"

void GmClientSelect::AddFriendsHandlers()
{
    Acknowledge({Answer::ReqWiramFriendRankFail, Answer::ReqSendHeartToFriendFail, Answer::ReqFriendSucc,
                 Answer::ReqFriendRecommandAndListFail, Answer::ReqFriendSearchFail});
}
