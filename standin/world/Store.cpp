/*
 * Keeps the world's records in memory and mirrors them in an SQLite file, with one table for each
 * shelf. open reads all the tables into the shelves; after that, commit writes just the records
 * whose ids are marked as changed. A record is stored as one blob, and its layout is the order in
 * which Archive visits the fields. open has to succeed first, as it provides the database that
 * commit writes to.
 */
#include "standin/world/Store.h"

#include "engine/core/Log.h"
#include "framework/net/OxMemStream.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>

namespace standin {
namespace {

constexpr char kFileName[] = "world.sqlite";
/// The exclusive lock keeps a second server off the folder. A commit outlives the process, if not a power cut.
constexpr char kSettings[] = "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;"
                             "PRAGMA synchronous = NORMAL;";

/// Moves a record into a stream or out of it, whichever way the stream runs, so each layout is written down once.
/// A stream reads zeros past its end: a field added at the end of an account or a replay keeps old files readable.
class Archive {
public:
    // Only a reference is kept, so the stream must outlive the archive.
    explicit Archive(OxMemStream& stream) : m_stream(stream) {}

    // The fold visits the fields from left to right, and that order is the file format: with two
    // fields swapped, existing records would be misread.
    void operator()(auto&... fields) { (move(fields), ...); }

private:
    void move(Account& a)
    {
        (*this)(a.id, a.resident, a.key, a.playGamesId, a.nickname, a.flags, a.lastSeen);
        (*this)(a.coins, a.dia, a.experience, a.hearts, a.heartCap, a.heartBase, a.items, a.tickets);
        (*this)(a.lastSerial, a.badges, a.managers, a.titles, a.wornBadge, a.wornManager, a.title, a.skin);
        (*this)(a.wins, a.losses, a.draws, a.streak, a.bestStreak, a.perfectGames, a.bestPoints, a.ladder);
        (*this)(a.homeRegion, a.season, a.lastSeason, a.seasonSeen);
        (*this)(a.day, a.daily.counters, a.daily.claimed, a.overall.counters, a.overall.claimed);
        (*this)(a.mailbox, a.giftId, a.couponUsed, a.friends, a.friendRequests);
    }
    // This record and the small ones below it lie inside an account, so one more field, even at
    // their end, would shift everything stored after it.
    void move(Badge& b) { (*this)(b.id, b.kind, b.level, b.abilities); }
    void move(Manager& m) { (*this)(m.id, m.kind); }
    void move(Mail& m) { (*this)(m.id, m.prize.goods, m.prize.amount, m.text, m.sender, m.sent); }
    void move(Friendship& f) { (*this)(f.id, f.lastHeart); }
    void move(FriendRequest& r) { (*this)(r.id, r.sent); }
    void move(SeasonRecord& s) { (*this)(s.league, s.score, s.games, s.rank); }
    void move(Replay& r) { (*this)(r.id, r.owner, r.title, r.players, r.ownerColour, r.moves, r.views, r.saved); }
    void move(Almanac& a) { (*this)(a.founded, a.season, a.lastReplayId); }

    // No count is stored, so a change of the array's size also shifts what follows.
    template <class Element, size_t Count>
    void move(std::array<Element, Count>& elements)
    {
        for (Element& element : elements)
            move(element);
    }

    // Serves both directions. In reading, the stored count replaces the one taken from the list,
    // and resize makes room; in writing, resize changes nothing. The count has 16 bits, so a list
    // may hold 65,535 elements at most. Past the end of an old record the count reads as zero,
    // which gives an empty list.
    template <class Element>
    void move(std::vector<Element>& elements)
    {
        auto count = static_cast<uint16_t>(elements.size());
        move(count);
        elements.resize(count);
        for (Element& element : elements)
            move(element);
    }

    // The stored width is fixed here, whatever size the type has in memory.
    void move(bool& flag) { moveAs<uint8_t>(flag); }
    void move(Goods& goods) { moveAs<int16_t>(goods); }
    void move(std::string& text) { moveAs<std::string>(text); }
    template <WireInteger Number>
    void move(Number& number)
    {
        moveAs<Number>(number);
    }

    template <class Stored, class Field>
    void moveAs(Field& field)
    {
        // The direction is asked for only here, which lets the layouts above serve for loading and
        // saving alike.
        if (m_stream.IsReading())
            field = static_cast<Field>(m_stream.Read<Stored>());
        else
            m_stream << static_cast<Stored>(field);
    }

    OxMemStream& m_stream;
};

} // namespace

Store::Store() = default;

// Defined here, where SQLite::Database is a complete type, as the unique_ptr needs in order to
// delete it.
Store::~Store() = default;

// Returns an empty string on success and the reason otherwise. A failure midway can leave the
// shelves partly filled.
std::string Store::open(const std::string& folder)
{
    namespace fs = std::filesystem;
    try {
        // True only if the folder was made just now, so one that existed before keeps its
        // permissions.
        if (fs::create_directories(folder))
            fs::permissions(folder, fs::perms::owner_all);
        const std::string path = folder + "/" + kFileName;
        m_database = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        // SQLite does not change the journal mode inside a transaction, so the settings come
        // before it.
        m_database->exec(kSettings);
        SQLite::Transaction transaction(*m_database);
        load("accounts", accounts);
        load("replays", replays);
        load("almanac", almanac);
        transaction.commit();
        return {};
    } catch (const std::exception& error) {
        return "cannot keep the world in " + folder + ": " + error.what();
    }
}

// Also true when there was nothing to save.
bool Store::commit()
{
    if (accounts.m_changed.empty() && replays.m_changed.empty() && almanac.m_changed.empty())
        return true;
    try {
        // One transaction covers all the shelves, so a new replay and the almanac's lastReplayId
        // are saved together or not at all.
        SQLite::Transaction transaction(*m_database);
        save("accounts", accounts);
        save("replays", replays);
        save("almanac", almanac);
        transaction.commit();
    } catch (const std::exception& error) {
        logLine("The stand-in cannot save its world: %s", error.what());
        return false;
    }
    // The marks go only after the transaction has succeeded, so after a failure the next commit
    // tries the same records again.
    accounts.m_changed.clear();
    replays.m_changed.clear();
    almanac.m_changed.clear();
    return true;
}

// Fills the records without marking them as changed, so the next commit does not write back what
// was only read.
template <class Record>
void Store::load(const std::string& table, Shelf<Record>& shelf)
{
    m_database->exec("CREATE TABLE IF NOT EXISTS " + table + " (id INTEGER PRIMARY KEY, record BLOB NOT NULL)");
    SQLite::Statement rows(*m_database, "SELECT id, record FROM " + table);
    while (rows.executeStep()) {
        const SQLite::Column record = rows.getColumn("record");
        // These bytes belong to the current row and last until the next step, so the record is
        // read in full within this round.
        const auto* bytes = static_cast<const uint8_t*>(record.getBlob());
        OxMemStream stream({bytes, static_cast<size_t>(record.getBytes())});
        Archive{stream}(shelf.m_records[rows.getColumn("id").getInt64()]);
    }
}

template <class Record>
void Store::save(const std::string& table, const Shelf<Record>& shelf)
{
    for (int64_t id : shelf.m_changed) {
        // A changed id without a record means that it was removed from the shelf, so its row is
        // deleted.
        const Record* kept = shelf.find(id);
        SQLite::Statement change(*m_database, kept ? "REPLACE INTO " + table + " VALUES (:id, :record)"
                                                   : "DELETE FROM " + table + " WHERE id = :id");
        change.bind(":id", id);
        if (kept) {
            // Archive takes its fields by non-const reference even when it writes, so it is given
            // a copy.
            Record record = *kept;
            OxMemStream stream;
            Archive{stream}(record);
            // bind copies the blob, which lets the stream end before the statement runs.
            change.bind(":record", stream.GetBytes().data(), static_cast<int>(stream.GetBytes().size()));
        }
        change.exec();
    }
}

} // namespace standin
