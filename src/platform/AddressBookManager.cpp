/*
 * Hands each collected entry over once, since taking the entries empties the store; a number like
 * "12-34 (5)" arrives as "12345".
 */
#include "platform/AddressBookManager.h"

#include <utility>

void AddressBookManager::InsertFriendData(Entry entry)
{
    m_entries.push_back(std::move(entry));
}

void AddressBookManager::GetFriendDatas(std::vector<Entry>& list)
{
    for (Entry& entry : std::exchange(m_entries, {})) {
        std::erase_if(entry.phoneNumber, [](char character) { return character < '0' || character > '9'; });
        list.push_back(std::move(entry));
    }
}
