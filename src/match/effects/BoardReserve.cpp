/*
 * Runs the board's queue of timed effects. Update passes the time step to each item and erases
 * those that report they are over; the remaining methods search the queue for start and end times.
 */
#include "match/effects/BoardReserve.h"

#include "match/board/Board.h"

#include <algorithm>

bool BoardReserve::DontDoUpdate(float dt)
{
    m_fElapsed += dt;
    if (!m_bStarted && m_fElapsed > m_fStartTime) {
        Start();
        m_bStarted = true;
    }
    if (m_fElapsed <= m_fEndTime)
        return false;
    End();
    return true;
}

void Board::Update(float dt)
{
    for (auto item = m_Reserves.begin(); item != m_Reserves.end();)
        item = (*item)->DontDoUpdate(dt) ? m_Reserves.erase(item) : std::next(item);
}

float Board::GetReserveEndTime() const
{
    // The end times count from when each item was queued, so the result is not the time left. An
    // empty queue gives 0.
    float latest = 0;
    for (const auto& item : m_Reserves)
        latest = std::max(latest, item->GetEndTime());
    return latest;
}

float Board::GetReserveEndTimeByType(BoardReserve::EType type) const
{
    float latest = 0;
    for (const auto& item : m_Reserves)
        if (item->GetType() == type)
            latest = std::max(latest, item->GetEndTime());
    return latest;
}

float Board::GetReserveStartTimeByType(BoardReserve::EType type) const
{
    // Stays kNever when no item of that type is queued.
    float earliest = kNever;
    for (const auto& item : m_Reserves)
        if (item->GetType() == type)
            earliest = std::min(earliest, item->GetStartTime());
    return earliest;
}
