#pragma once

#include <cstdint>
#include <memory>

enum class ECustomDelaySeq : int32_t {
    ManagerOpen,
    ManagerClose,
    ManagerSay,   ///< The line.
    PanType,      ///< The lesson whose position is laid out, or `EtutoReverciCheckType::None` for an empty board.
    ReverciCheck, ///< The lesson whose move is expected.
    Title,        ///< The lesson, and whether its title shows.
    EndTutorial,
    GuestEnemyReversi, ///< The colour that the computer plays.
    ReplayReversi,     ///< The colour that makes the replay's next move.
};

/// One delayed call into the match screen. These script the tutorial, the computer's moves and a replay's.
class CustomSeq {
public:
    /// Null for a kind that does not exist.
    static std::unique_ptr<CustomSeq> Create(ECustomDelaySeq seq, float delay, int param, int param2);
    virtual ~CustomSeq() = default;

    /// True once the delay has passed.
    bool DontDoUpdate(float dt) { return (m_fElapsed += dt) > m_fDelay; }
    virtual void OnEvent() = 0;

protected:
    int32_t m_nParam = 0;
    int32_t m_nParam2 = 0;

private:
    float m_fDelay = 0;
    float m_fElapsed = 0;
};
