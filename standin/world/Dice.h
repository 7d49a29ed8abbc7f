#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace standin {

/// Chance that comes out the same for one seed with every standard library, which its distributions do not promise.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_engine(seed) {}

    /// In [0, bound); `bound` is positive.
    int below(std::integral auto bound) { return static_cast<int>(m_engine() % static_cast<uint32_t>(bound)); }
    /// Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }

    /// One element of a list that is not empty.
    auto pick(const auto& choices) { return *std::next(std::begin(choices), below(std::size(choices))); }

private:
    std::mt19937 m_engine;
};

} // namespace standin
