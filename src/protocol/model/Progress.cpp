/*
 * Works out how far each achievement has come and how many rewards wait to be collected. Both
 * refreshes write into the shared tables: first whether the reward was taken, then the capped
 * count, and the total is drawn from these two.
 */
#include "app/tables/CommonDataList.h"
#include "protocol/model/GmClientModel.h"

#include <algorithm>

namespace {

void countProgress(std::span<const int16_t> counters, const ArchivementData& data, int& out)
{
    // An achievement without a counter keeps its old count. Otherwise the count stops at the goal:
    // 12 out of 10 becomes 10.
    if (data._type >= 0 && data._type < std::ssize(counters))
        out = std::min<int>(counters[data._type], data.maxcnt);
}

bool awaitsItsReward(const ArchivementData& data)
{
    return !data.rewardTaken && data.currentCount >= data.maxcnt;
}

} // namespace

void GmClientModel::SetCompleteDayCnt(const ArchivementData& data, int& out) const
{
    countProgress(m_DayStatus.m_sCounter, data, out);
}

void GmClientModel::SetCompleteAllCnt(const ArchivementData& data, int& out) const
{
    countProgress(m_AllStatus.m_sCounter, data, out);
}

void GmClientModel::RefreshDayArchiveNoneReceiveCnt()
{
    std::vector<ArchivementData>& table = CommonDataList::m_pInst->m_vecDayArchivement;
    m_nDayArchiveNoneReceiveCnt = 0;
    for (const int16_t index : m_vecDayArchiveIds) {
        // An id is used directly as a position in the table, so one outside it is skipped.
        if (index < 0 || index >= std::ssize(table))
            continue;
        ArchivementData& data = table[index];
        // A record for the achievement means that its reward has been received.
        data.rewardTaken = m_mapDayArchive.contains(index);
        SetCompleteDayCnt(data, data.currentCount);
        m_nDayArchiveNoneReceiveCnt += awaitsItsReward(data);
    }
}

void GmClientModel::RefreshAllArchiveNoneReceiveCnt()
{
    m_nAllArchiveNoneReceiveCnt = 0;
    for (ArchivementData& data : CommonDataList::m_pInst->m_vecAllArchivement) {
        // Here the row's own `index` is the key, not its position in the table.
        data.rewardTaken = m_mapAllArchive.contains(static_cast<int16_t>(data.index));
        SetCompleteAllCnt(data, data.currentCount);
        m_nAllArchiveNoneReceiveCnt += awaitsItsReward(data);
    }
}
