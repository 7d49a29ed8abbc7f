#pragma once

#include "protocol/Records.h"

#include <list>
#include <vector>

/// My friends in the order received, and among them an entry for myself. A `Friend` keeps its address until it is
/// removed.
class GmGameFriends {
public:
    static inline GmGameFriends* m_pInst = nullptr;

    GmGameFriends() { m_pInst = this; }
    GmGameFriends(const GmGameFriends&) = delete;
    GmGameFriends& operator=(const GmGameFriends&) = delete;
    ~GmGameFriends();

    Friend& AddFriend(Friend entry) { return m_listFriend.emplace_back(std::move(entry)); }
    void RemoveFriend(int64_t id);
    void RemoveAllFriends() { m_listFriend.clear(); }

    // Null when there is no such friend.
    Friend* GetFriendById(int64_t id);
    Friend* GetFriendByNick(const std::string& nick);

    std::vector<int64_t> GetFriendIds() const;

    std::list<Friend> m_listFriend;
};
