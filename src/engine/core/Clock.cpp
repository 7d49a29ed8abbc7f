/*
 * Answers the clock calls from one global source, an atomic pointer that starts at the system's
 * clock. A `VirtualTime` swaps itself in when built and puts back the source it found when
 * destroyed, so nested ones must end in reverse order.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {

constexpr int64_t kMicrosecondsPerMillisecond = 1'000;
constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

class SystemTime final : public TimeSource {
public:
    int64_t microseconds() const override
    {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    }

    void sleep(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
    uint32_t seed() const override { return static_cast<uint32_t>(microseconds() / kMicrosecondsPerSecond); }
};

SystemTime g_systemTime;
std::atomic<TimeSource*> g_source = &g_systemTime;

} // namespace

int64_t Clock::seconds()
{
    return g_source.load()->microseconds() / kMicrosecondsPerSecond;
}

int64_t Clock::milliseconds()
{
    return g_source.load()->microseconds() / kMicrosecondsPerMillisecond;
}

void Clock::sleep(int milliseconds)
{
    g_source.load()->sleep(milliseconds);
}

uint32_t Clock::seed()
{
    return g_source.load()->seed();
}

// The time is read before the new source takes over, and in whole seconds.
VirtualTime::VirtualTime(uint32_t seed) : VirtualTime(seed, Clock::seconds()) {}

// Members are set in declared order, so time and seed are ready before `exchange` shows this
// object to other threads.
VirtualTime::VirtualTime(uint32_t seed, int64_t secondsSince1970)
    : m_microseconds(secondsSince1970 * kMicrosecondsPerSecond), m_seed(seed), m_replaced(g_source.exchange(this))
{
}

VirtualTime::~VirtualTime()
{
    g_source = m_replaced;
}

void VirtualTime::advance(double seconds)
{
    // Rounds to the nearest microsecond: a sixtieth of a second adds 16667.
    m_microseconds += std::llround(seconds * kMicrosecondsPerSecond);
}

void VirtualTime::sleep(int milliseconds)
{
    m_microseconds += milliseconds * kMicrosecondsPerMillisecond;
}
