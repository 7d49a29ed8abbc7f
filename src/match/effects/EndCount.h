#pragma once

#include "match/effects/BoardReserve.h"

#include <cstddef>
#include <vector>

struct BoardUser;

/// The final count: the board empties, and each player's stones line up from a corner of their own.
class BoardEndDirectReserve final : public BoardReserveOf<BoardReserve::EType::EndDirect> {
public:
    using BoardReserveOf::BoardReserveOf;

    bool DontDoUpdate(float dt) override;

private:
    void Start() override;
    void LineUp(const BoardUser* user);

    /// Increasing; one for both players' stones that appear together.
    std::vector<float> m_SoundTimes;
    size_t m_nNextSound = 0;
    /// Seconds since `Start`.
    float m_fClock = 0;
};

/// One of the five letters that hop across the board while it is counted.
class BoardEndDJGMReserve final : public BoardReserveOf<BoardReserve::EType::EndDirect> {
public:
    BoardEndDJGMReserve(float start, float end, int32_t index) : BoardReserveOf(start, end), m_nIndex(index) {}

private:
    void Start() override;
    void End() override;

    int32_t m_nIndex;
};
