#pragma once

#include "app/Language.h"
#include "app/tables/TableRecords.h"

#include <map>
#include <string>
#include <vector>

/// The game's static data in one language. A table that cannot be loaded stays empty. Records keep their addresses
/// from `Initialize` to `Finalize`.
class CommonDataList {
public:
    static constexpr int kMaxLevel = 100;

    static inline CommonDataList* m_pInst = nullptr;

    CommonDataList();
    CommonDataList(const CommonDataList&) = delete;
    CommonDataList& operator=(const CommonDataList&) = delete;
    virtual ~CommonDataList();

    /// Always true: the game runs on with whatever could be loaded.
    bool Initialize(Language language);
    void Finalize();

    int GetLvByExp(int exp) const;
    /// The experience at which `level` begins; the largest `int` for a level that does not exist.
    int GetTotalExp(int level) const;

    /// Leaves `out` alone when there is no such region.
    bool GetRegionString(int index, std::string& out) const;

    // Null when the table has no such row.
    const BadgeInfoData* GetBadgeInfo(int index) const;
    const BadgeAbiltiy* GetBadgeAbility(int index) const;
    const ManagerInfoJData* GetManagerInfoJsonData(int index) const;
    const std::string* GetMissionString(int index) const;
    const AppellationData* GetAppellationDataByIndex(int index) const;
    const BalanceData* GetBalance(int roomClass) const;
    const KeepStringData* GetKeepString(int index) const;

    std::map<int, int> m_mapLevelExp;
    std::map<int, BadgeInfoData> m_mapBadgeInfo;
    std::map<int, BadgeAbiltiy> m_mapBadgeAbility;
    std::map<int, ManagerInfoJData> m_mapManagerInfo;
    std::map<int, std::string> m_mapRegion;
    std::map<int, std::string> m_mapMission;
    std::map<int, AppellationData> m_mapAppellation;
    std::map<int, BalanceData> m_mapBalance;
    std::map<int, KeepStringData> m_mapKeepString;
    std::vector<ArchivementData> m_vecDayArchivement;
    std::vector<ArchivementData> m_vecAllArchivement;
    std::vector<SkinJsonData> m_vecSkin;
};
