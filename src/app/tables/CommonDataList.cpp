/*
 * Holds the game's data tables in memory and answers lookups by index. Initialize empties the
 * tables, then has TableFile::read hand over the rows of one JSON file after another; a read
 * function turns each row into a record, which goes into a map under its index or onto the end of
 * a list in file order. The level table differs in that one row spreads over its whole map. The
 * getters search those maps, and the pointers they return point into them and hold until the next
 * Finalize.
 */
#include "app/tables/CommonDataList.h"

#include "app/tables/TableFile.h"
#include "engine/core/Json.h"
#include "framework/text/Format.h"

#include <limits>

namespace {

// The flag asks for a log line when a read fails, and the last text labels the logged count. The
// two are independent: badges log errors but no count, missions a count but no errors, and
// achievements and skins neither.
constexpr TableFile kBadges{"table", "badge_info", true};
constexpr TableFile kLevels{"table", "char_lv", true, "LoadCharJsonData"};
constexpr TableFile kAbilities{"table", "badge_ability", true, "LoadBadgeAbilityJsonData"};
constexpr TableFile kManagers{"table", "manager_info", true, "LoadManagerInfoJsonData"};
constexpr TableFile kRegions{"table", "region", true, "LoadRankRegionJsonData"};
constexpr TableFile kMissions{"table", "mission", false, "LoadMissionJsonData"};
constexpr TableFile kTitles{"table", "appellation", false, "LoadAppellationJsonData"};
constexpr TableFile kBalance{"balance", "balance", false, "LoadBalanceJsonData"};
constexpr TableFile kKeeps{"table", "keep", false, "LoadKeepStringsJsonData"};
constexpr TableFile kDailyAchievements{"archivement", "day"};
constexpr TableFile kOverallAchievements{"archivement", "all"};
constexpr TableFile kSkins{"skin", "balance"};

BadgeInfoData readBadge(Json row)
{
    BadgeInfoData badge{.index = row["index"].asInt(-1),
                        .name = row["name"].asString(),
                        .disc = row["disc"].asString(),
                        .buytype = row["buytype"].asString(),
                        .accum = row["accum"].asInt(),
                        .maxlv = row["maxlv"].asInt(),
                        .resetcoin = row["resetcoin"].asInt(BadgeInfoData::kDefaultResetCoin)};
    // Fills the six elements from the columns lv0 to lv5; the array's size alone decides how many
    // columns are asked for.
    for (size_t level = 0; level < badge.lv.size(); ++level)
        badge.lv[level] = row[format("lv%d", static_cast<int>(level))].asInt();
    return badge;
}

BadgeAbiltiy readAbility(Json row)
{
    return {.index = row["index"].asInt(),
            .type = row["type"].asInt(),
            .accum = row["accum"].asInt(),
            .disc = row["disc"].asString(),
            .pid = row["pid"].asInt()};
}

ManagerInfoJData readManager(Json row)
{
    return {.index = row["index"].asInt(),
            .name = row["name"].asString(),
            .disc = row["disc"].asString(),
            .diamond = row["diamond"].asInt()};
}

std::string readRegion(Json row)
{
    // The record is the bare text, so the row's index survives only as the map key.
    return row["region"].asString();
}

std::string readMission(Json row)
{
    return row["disc"].asString();
}

AppellationData readTitle(Json row)
{
    return {.index = row["index"].asInt(),
            .appellation = row["appellation"].asString(),
            .disc = row["disc"].asString(),
            .msg0 = row["msg0"].asString(),
            .msg1 = row["msg1"].asString()};
}

BalanceData readBalance(Json row)
{
    return {.index = row["index"].asInt(),
            .disc = row["disc"].asString(),
            .coin = row["coin"].asInt(),
            .heart = row["heart"].asInt(),
            .rpoint_magni = row["rpoint_magni"].asInt(),
            .award = row["award"].asInt()};
}

KeepStringData readKeep(Json row)
{
    // The column is compared as text and the match is exact: "TRUE" gives true, "true" gives
    // false.
    return {.index = row["index"].asInt(), .disc = row["disc"].asString(), .comp = row["comp"].asString() == "TRUE"};
}

// The kind comes from the template argument, not from the row. Fixing it at compile time keeps the
// reader a plain function pointer, as loadList requires.
template <ArchivementKind Kind>
ArchivementData readAchievement(Json row)
{
    return {.index = row["index"].asInt(),
            .title = row["title"].asString(),
            .disc = row["disc"].asString(),
            .award = row["award"].asString(),
            .type0 = row["type0"].asInt(),
            .num0 = row["num0"].asInt(),
            .type1 = row["type1"].asInt(),
            .num1 = row["num1"].asInt(),
            .maxcnt = row["maxcnt"].asInt(),
            ._type = row["_type"].asInt(),
            .kind = Kind,
            .pid = row["pid"].asInt()};
}

SkinJsonData readSkin(Json row)
{
    return {.index = row["index"].asInt(), .title = row["title"].asString(), .effect = row["effect"].asString()};
}

/// Of two rows with one index, the later stays.
template <typename Record>
void loadMap(std::map<int, Record>& table, const TableFile& file, Language language, Record (*readRow)(Json),
             int defaultIndex = 0)
{
    // The key is read apart from the record, so defaultIndex must equal the fallback that the read
    // function uses for its own index, or key and record would disagree. The count is of distinct
    // indexes: ten rows of which two share an index log 9.
    if (file.read(language, [&](Json row) { table[row["index"].asInt(defaultIndex)] = readRow(row); }))
        file.logCount(table.size());
}

template <typename Record>
void loadList(std::vector<Record>& table, const TableFile& file, Language language, Record (*readRow)(Json))
{
    file.read(language, [&](Json row) { table.push_back(readRow(row)); });
}

void loadLevels(std::map<int, int>& table, Language language)
{
    const auto takeRow = [&](Json row) {
        // Each row writes every level, from column "1" to column "100", so of several rows the
        // last would stay.
        for (int level = 1; level <= CommonDataList::kMaxLevel; ++level)
            table[level] = row[std::to_string(level)].asInt();
    };
    if (kLevels.read(language, takeRow))
        kLevels.logCount(table.size());
}

template <typename Record>
const Record* findRow(const std::map<int, Record>& table, int index)
{
    const auto found = table.find(index);
    // A map does not move its elements when others are added, so the address holds until the row
    // itself is erased.
    return found != table.end() ? &found->second : nullptr;
}

} // namespace

CommonDataList::CommonDataList()
{
    // The newest object takes over as the shared instance.
    m_pInst = this;
}

CommonDataList::~CommonDataList()
{
    // An older object must not clear the pointer of a newer one: with A made, then B, destroying A
    // leaves m_pInst at B.
    if (m_pInst == this)
        m_pInst = nullptr;
}

bool CommonDataList::Initialize(Language language)
{
    // Without this, a second call, say for another language, would append to the lists again and
    // keep old rows in the maps wherever the new file lacks their index. It also ends the life of
    // the records handed out before.
    Finalize();
    loadMap(m_mapBadgeInfo, kBadges, language, readBadge, -1);
    loadLevels(m_mapLevelExp, language);
    loadMap(m_mapBadgeAbility, kAbilities, language, readAbility);
    loadMap(m_mapManagerInfo, kManagers, language, readManager);
    loadMap(m_mapRegion, kRegions, language, readRegion);
    loadMap(m_mapMission, kMissions, language, readMission);
    loadMap(m_mapAppellation, kTitles, language, readTitle);
    loadMap(m_mapBalance, kBalance, language, readBalance);
    loadMap(m_mapKeepString, kKeeps, language, readKeep);
    loadList(m_vecDayArchivement, kDailyAchievements, language, readAchievement<ArchivementKind::Daily>);
    loadList(m_vecAllArchivement, kOverallAchievements, language, readAchievement<ArchivementKind::Overall>);
    loadList(m_vecSkin, kSkins, language, readSkin);
    return true;
}

void CommonDataList::Finalize()
{
    m_mapLevelExp.clear();
    m_mapBadgeInfo.clear();
    m_mapBadgeAbility.clear();
    m_mapManagerInfo.clear();
    m_mapRegion.clear();
    m_mapMission.clear();
    m_mapAppellation.clear();
    m_mapBalance.clear();
    m_mapKeepString.clear();
    m_vecDayArchivement.clear();
    m_vecAllArchivement.clear();
    m_vecSkin.clear();
}

int CommonDataList::GetLvByExp(int exp) const
{
    // The map runs from level 1 upwards, and the starts must rise with the level. With starts of
    // 0, 100 and 250, an exp of 120 stops at level 3 and gives 2, and an exp of exactly 100 gives
    // 2 as well. When no start lies above exp, the answer is kMaxLevel.
    for (const auto& [level, start] : m_mapLevelExp)
        if (start > exp)
            return level - 1;
    return kMaxLevel;
}

int CommonDataList::GetTotalExp(int level) const
{
    const int* exp = findRow(m_mapLevelExp, level);
    return exp ? *exp : std::numeric_limits<int>::max();
}

bool CommonDataList::GetRegionString(int index, std::string& out) const
{
    const std::string* name = findRow(m_mapRegion, index);
    if (name)
        out = *name;
    return name != nullptr;
}

const BadgeInfoData* CommonDataList::GetBadgeInfo(int index) const
{
    return findRow(m_mapBadgeInfo, index);
}

const BadgeAbiltiy* CommonDataList::GetBadgeAbility(int index) const
{
    return findRow(m_mapBadgeAbility, index);
}

const ManagerInfoJData* CommonDataList::GetManagerInfoJsonData(int index) const
{
    return findRow(m_mapManagerInfo, index);
}

const std::string* CommonDataList::GetMissionString(int index) const
{
    return findRow(m_mapMission, index);
}

const AppellationData* CommonDataList::GetAppellationDataByIndex(int index) const
{
    return findRow(m_mapAppellation, index);
}

const BalanceData* CommonDataList::GetBalance(int roomClass) const
{
    // The room class serves as the row's index.
    return findRow(m_mapBalance, roomClass);
}

const KeepStringData* CommonDataList::GetKeepString(int index) const
{
    return findRow(m_mapKeepString, index);
}
