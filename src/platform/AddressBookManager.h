#pragma once

#include <string>
#include <vector>

/// Collects entries of the device's address book until they are taken. Rendering thread only.
class AddressBookManager {
public:
    struct Entry {
        std::string name;
        std::string phoneNumber;
    };

    static void InsertFriendData(Entry entry);
    /// Moves the entries to the end of `list`, each phone number reduced to its digits.
    static void GetFriendDatas(std::vector<Entry>& list);
    static void SetAppController(void* controller) { m_pAppController = controller; }

private:
    static inline std::vector<Entry> m_entries;
    static inline void* m_pAppController = nullptr;
};
