/*
 * Takes in the server's settings and heart count and passes them on to the model and the timers.
 * `Serialize` sets both clocks first and ends in `SetHearts`, which starts the regeneration timer
 * from the base time and period just read.
 */
#include "protocol/model/GmGameInfo.h"

#include "protocol/model/GmClientModel.h"
#include "protocol/model/TimerManager.h"

#include <algorithm>

namespace {

/// Tens of thousands of years away, yet small enough that no sum or difference of times can overflow.
constexpr int64_t kLatestTime = int64_t{1} << 40;

// Negative times become 0, which for a regeneration base means that no timer is started.
int64_t boundedTime(int64_t time)
{
    return std::clamp<int64_t>(time, 0, kLatestTime);
}

} // namespace

GmGameInfo::~GmGameInfo()
{
    if (m_pInst == this)
        m_pInst = nullptr;
}

void GmGameInfo::Serialize(OxMemStream& payload)
{
    const int64_t serverTime = boundedTime(payload.Read<int64_t>());
    GmClientModel::m_pInst->SetServerTime(serverTime);
    // Must precede `SetHearts`, since the heart timer works out the periods already ended from
    // this clock.
    TimerManager::m_pInst->SetServerTimeAndClientTimeDiff(serverTime);

    payload >> m_nInfoVal >> m_sHeartCap >> m_nHeartRegenSec >> m_llInfoVal2 >> m_llSeasonResetTime;
    payload >> m_nHeartSendSec >> m_llHeartRegenBase >> m_nHeart;
    m_llSeasonResetTime = boundedTime(m_llSeasonResetTime);
    GmClientModel::m_pInst->m_sHeartCap = m_sHeartCap;
    SetHearts(m_nHeart, m_llHeartRegenBase);
}

void GmGameInfo::SetHearts(int32_t hearts, int64_t regenBase)
{
    m_nHeart = hearts;
    m_llHeartRegenBase = boundedTime(regenBase);
    if (m_llHeartRegenBase > 0)
        TimerManager::m_pInst->SetHeartTimer(m_llHeartRegenBase, m_nHeartRegenSec);
}
