#pragma once

#include <atomic>
#include <cstdint>

/// Where time, sleeping and the random seed come from.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Since 1970.
    virtual int64_t microseconds() const = 0;
    virtual void sleep(int milliseconds) = 0;
    virtual uint32_t seed() const = 0;
};

/// The process's one time source: the system's, unless a `VirtualTime` is alive. Safe from any thread.
namespace Clock {

/// Since 1970.
int64_t seconds();
int64_t milliseconds();

void sleep(int milliseconds);
uint32_t seed();

} // namespace Clock

/// Time that moves only when told to; sleeping moves it and returns at once. It is the process's time source for as
/// long as it lives, and must outlive the threads that read the clock.
class VirtualTime final : public TimeSource {
public:
    /// Starts at the system's present time.
    explicit VirtualTime(uint32_t seed = 1);
    VirtualTime(uint32_t seed, int64_t secondsSince1970);
    ~VirtualTime() override;

    void advance(double seconds);

    int64_t microseconds() const override { return m_microseconds; }
    void sleep(int milliseconds) override;
    uint32_t seed() const override { return m_seed; }

private:
    std::atomic<int64_t> m_microseconds;
    uint32_t m_seed;
    TimeSource* m_replaced;
};
