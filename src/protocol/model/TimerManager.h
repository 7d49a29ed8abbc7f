#pragma once

#include <cstdint>
#include <list>
#include <memory>

/// Fires once for every period that ends, in server seconds, even when several end between two checks.
class TimerTarget {
public:
    enum class EType { HeartRegen = 1 };

    virtual ~TimerTarget() = default;

    /// Periods that have ended by `now` are the server's business, and do not fire.
    void Rebase(int64_t base, int64_t period, int64_t now);

    /// True removes the timer.
    virtual bool DontDoUpdate(int64_t now);
    virtual void OnEventTime() {}
    virtual void OnSecChange() {}
    virtual EType GetType() const = 0;

protected:
    bool m_bStopAfterOnePeriod = false;

private:
    void CalcRemainTime(int64_t now);
    int64_t PeriodsEndedBy(int64_t now) const;

    int64_t m_llBaseTime = 0;
    int64_t m_llPeriod = 0;
    int64_t m_llPeriodsCounted = 0;
    int64_t m_llRemaining = 0;
};

/// Adds a heart each period, up to the cap.
class TimerHeartRegen final : public TimerTarget {
public:
    void OnEventTime() override;
    EType GetType() const override { return EType::HeartRegen; }
};

/// The server's clock, in seconds, and the timers that run on it.
class TimerManager {
public:
    static inline TimerManager* m_pInst = nullptr;

    TimerManager() { m_pInst = this; }
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;
    ~TimerManager();

    void SetServerTimeAndClientTimeDiff(int64_t serverTime);
    int64_t GetCurretServerTime() const;

    /// Re-bases the heart timer, which the first call creates.
    void SetHeartTimer(int64_t base, int64_t period);
    /// Once a frame. No timer runs until the server has told its time.
    void Update();

private:
    std::list<std::unique_ptr<TimerTarget>> m_timers;
    /// The device's time less the server's.
    int64_t m_llClockOffset = 0;
    bool m_bClockKnown = false;
};
