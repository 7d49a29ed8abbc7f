#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Handle.h"
#include "engine/ui/Label.h"
#include "match/effects/BoardReserve.h"

#include <array>

/// Rolls one player's stone counter from the old count to the new, each digit the shorter way round.
class BoardStoneCntUIReserve final : public BoardReserveOf<BoardReserve::EType::StoneCount> {
public:
    BoardStoneCntUIReserve(float start, float end, int oldCount, int newCount, bool mine)
        : BoardReserveOf(start, end), m_cOldCount(static_cast<int8_t>(oldCount)),
          m_cNewCount(static_cast<int8_t>(newCount)), m_bMine(mine)
    {
    }

    bool DontDoUpdate(float dt) override;

private:
    void Start() override;
    void End() override;
    /// Those of the same player that are still queued.
    std::vector<BoardStoneCntUIReserve*> GetEarlierRolls() const;
    void RollDigits();
    void ShowCount(int count) const;

    int8_t m_cOldCount;
    int8_t m_cNewCount;
    bool m_bMine;
    /// A later count of the same player has begun to roll, and this one must not write over it.
    bool m_bSuperseded = false;
    // Tens, then ones.
    std::vector<Handle<Sprite>> m_DigitSprites;
    std::vector<Handle<BitmapLabel>> m_DigitFonts;
    /// When the digit shows its new value; 0 while nothing is pending.
    std::array<float, 2> m_DoneTimes{};
};
