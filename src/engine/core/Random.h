#pragma once

#include <cstdint>

/// A 48-bit linear congruential generator: the sequence of `lrand48`.
class RandomSequence {
public:
    explicit RandomSequence(uint32_t seed = 0) : m_state(uint64_t{seed} << 16 | 0x330E) {}

    /// In [0, 2^31).
    int next()
    {
        m_state = (m_state * 0x5DEECE66D + 0xB) & 0xFFFF'FFFF'FFFF;
        return static_cast<int>(m_state >> 17);
    }

    float between(float low, float high) { return low + (high - low) * static_cast<float>(next() * 0x1p-31); }

private:
    uint64_t m_state;
};

/// The game's shared sequence. Rendering thread only.
namespace Random {

void seedFromClock();

/// In [0, bound); `bound` is positive.
int below(int bound);
float between(float low, float high);

} // namespace Random
