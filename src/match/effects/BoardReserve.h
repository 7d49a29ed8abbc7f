#pragma once

#include <cstdint>

/// A timed item of the board's effect queue. Its times are seconds on its own clock, which starts when it is queued.
/// `Start` and `End` may queue further items, and may find the match screen gone.
class BoardReserve {
public:
    enum class EType : int32_t {
        StoneChanger,
        Arrow,
        EdgeByEdge,
        EnablePosShow,
        JewelSlowUp,
        JewelEndFly,
        FlyBezierJewel,
        GameResult,
        StartRotate,
        Touch,
        LineFull,
        FlipRound,
        ManagerShowHide,
        WhiteBack,
        MoneyParticle,
        EndDirect,
        StoneCount,
        StartManager,
        LeaveRoom,
    };

    BoardReserve(float start, float end) : m_fStartTime(start), m_fEndTime(end) {}
    BoardReserve(const BoardReserve&) = delete;
    BoardReserve& operator=(const BoardReserve&) = delete;
    virtual ~BoardReserve() = default;

    virtual EType GetType() const = 0;
    /// Starts and ends the item once its clock is past those times, both in one step if need be. True when it is over.
    virtual bool DontDoUpdate(float dt);

    float GetStartTime() const { return m_fStartTime; }
    float GetEndTime() const { return m_fEndTime; }

protected:
    virtual void Start() {}
    /// Not for an item that is cleared from the queue.
    virtual void End() {}

    float m_fElapsed = 0;
    float m_fStartTime;
    float m_fEndTime;
    bool m_bStarted = false;
};

/// The base of the items of one type.
template <BoardReserve::EType Type>
class BoardReserveOf : public BoardReserve {
public:
    BoardReserveOf(float start, float end) : BoardReserve(start, end) {}

    EType GetType() const final { return Type; }
};
