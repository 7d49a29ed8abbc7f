#pragma once

#include "standin/world/Replay.h"

#include <map>
#include <memory>
#include <set>

namespace SQLite {
class Database;
}

namespace standin {

/// What the world knows of itself.
struct Almanac {
    /// Days and seasons are counted from here; 0 in a new database.
    Seconds founded = 0;
    int32_t season = 0;
    int64_t lastReplayId = 0;
};

/// Records held in memory, of which those that may have changed are written by the store's next commit.
template <class Record>
class Shelf {
public:
    const std::map<int64_t, Record>& all() const { return m_records; }
    const Record* find(int64_t id) const
    {
        const auto found = m_records.find(id);
        return found == m_records.end() ? nullptr : &found->second;
    }

    /// Makes the record when there is none. The reference must not be written through after the next commit.
    Record& edit(int64_t id)
    {
        m_changed.insert(id);
        return m_records[id];
    }
    void remove(int64_t id)
    {
        m_changed.insert(id);
        m_records.erase(id);
    }

private:
    friend class Store;

    std::map<int64_t, Record> m_records;
    std::set<int64_t> m_changed;
};

/// Everything that outlives the process, in one SQLite file.
class Store {
public:
    Store();
    ~Store();

    /// Reads the file in that folder, making both when they are absent. The result is empty, or says what went wrong.
    std::string open(const std::string& folder);
    /// One transaction. When it fails, the changes stay for the next.
    bool commit();

    Shelf<Account> accounts;
    Shelf<Replay> replays;
    /// Of one record.
    Shelf<Almanac> almanac;

private:
    template <class Record>
    void load(const std::string& table, Shelf<Record>& shelf);
    template <class Record>
    void save(const std::string& table, const Shelf<Record>& shelf);

    std::unique_ptr<SQLite::Database> m_database;
};

} // namespace standin
