/*
 * Makes hearts regenerate by the server's clock. `TimerManager` keeps the offset between the local
 * and server clocks and passes the current time to its timers on each update, once that offset is
 * known. A timer counts the periods ended since its base and fires one event for each not yet
 * counted, and the heart timer's event adds a heart.
 */
#include "protocol/model/TimerManager.h"

#include "engine/core/Clock.h"
#include "protocol/ScreenEvents.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"

#include <algorithm>

namespace {

/// More than any heart cap, so that a clock which leaps by centuries loses nothing and still cannot stall a frame.
constexpr int64_t kMostEventsAtOnce = INT16_MAX + 1;

} // namespace

void TimerTarget::Rebase(int64_t base, int64_t period, int64_t now)
{
    m_llBaseTime = base;
    m_llPeriod = period;
    // Periods already over are marked as counted without firing. With base 1000, period 600 and
    // time 2300, two are skipped and the next event comes at 2800.
    m_llPeriodsCounted = PeriodsEndedBy(now);
}

bool TimerTarget::DontDoUpdate(int64_t now)
{
    // Runs before the check, so a one-period timer fires its event before it is removed.
    CalcRemainTime(now);
    return m_bStopAfterOnePeriod && now - m_llBaseTime > m_llPeriod;
}

void TimerTarget::CalcRemainTime(int64_t now)
{
    if (m_llPeriod <= 0)
        return;
    const int64_t ended = PeriodsEndedBy(now);
    // With 2 periods counted and 100000 ended, counting resumes at 67232, which leaves 32768
    // events. If the clock goes back, the count stays and no event repeats.
    m_llPeriodsCounted = std::max(m_llPeriodsCounted, ended - kMostEventsAtOnce);
    for (; m_llPeriodsCounted < ended; ++m_llPeriodsCounted)
        OnEventTime();

    // Exactly at the end of a period this is a full period again, not 0.
    const int64_t remaining = m_llPeriod - (now - m_llBaseTime) % m_llPeriod;
    if (remaining != m_llRemaining) {
        m_llRemaining = remaining;
        OnSecChange();
    }
}

int64_t TimerTarget::PeriodsEndedBy(int64_t now) const
{
    return m_llPeriod > 0 && now > m_llBaseTime ? (now - m_llBaseTime) / m_llPeriod : 0;
}

void TimerHeartRegen::OnEventTime()
{
    GmGameInfo& info = *GmGameInfo::m_pInst;
    if (info.m_nHeart >= info.m_sHeartCap) {
        // At the cap no heart is added, and the base of 0 marks that none is regenerating.
        info.m_llHeartRegenBase = 0;
        return;
    }
    ++info.m_nHeart;
    GmClientModel::m_pInst->GetScreens().RefreshHeartCount();
}

TimerManager::~TimerManager()
{
    if (m_pInst == this)
        m_pInst = nullptr;
}

void TimerManager::SetServerTimeAndClientTimeDiff(int64_t serverTime)
{
    // Local 50 and server 1000 give -950, so at local 60 the server time is 1010.
    m_llClockOffset = Clock::seconds() - serverTime;
    m_bClockKnown = true;
}

int64_t TimerManager::GetCurretServerTime() const
{
    return Clock::seconds() - m_llClockOffset;
}

void TimerManager::SetHeartTimer(int64_t base, int64_t period)
{
    auto timer = std::ranges::find(m_timers, TimerTarget::EType::HeartRegen, &TimerTarget::GetType);
    // A single heart timer is kept: an existing one is rebased, not joined by a second that would
    // add hearts twice.
    if (timer == m_timers.end())
        timer = m_timers.insert(timer, std::make_unique<TimerHeartRegen>());
    (*timer)->Rebase(base, period, GetCurretServerTime());
}

void TimerManager::Update()
{
    if (m_bClockKnown)
        m_timers.remove_if([now = GetCurretServerTime()](const auto& timer) { return timer->DontDoUpdate(now); });
}
