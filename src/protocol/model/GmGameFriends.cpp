/*
 * Searches and edits the friend list from front to back, so the first of several matching entries
 * is the one found or removed.
 */
#include "protocol/model/GmGameFriends.h"

#include "protocol/model/FindRecord.h"

GmGameFriends::~GmGameFriends()
{
    if (m_pInst == this)
        m_pInst = nullptr;
}

void GmGameFriends::RemoveFriend(int64_t id)
{
    RemoveRecord(m_listFriend, &Friend::m_llUserId, id);
}

Friend* GmGameFriends::GetFriendById(int64_t id)
{
    return FindRecord(m_listFriend, &Friend::m_llUserId, id);
}

Friend* GmGameFriends::GetFriendByNick(const std::string& nick)
{
    return FindRecord(m_listFriend, &Friend::m_strNick, nick);
}

std::vector<int64_t> GmGameFriends::GetFriendIds() const
{
    std::vector<int64_t> ids;
    // Nothing is filtered out, so my own entry's id is included.
    for (const Friend& entry : m_listFriend)
        ids.push_back(entry.m_llUserId);
    return ids;
}
