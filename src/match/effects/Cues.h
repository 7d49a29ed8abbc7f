#pragma once

#include "match/effects/BoardReserve.h"
#include "match/effects/EWhenBoard.h"

// Items that draw nothing themselves: they give the next step of the match its cue.

/// Shows the hints for the colour to move.
class BoardEnablePosShow final : public BoardReserveOf<BoardReserve::EType::EnablePosShow> {
public:
    using BoardReserveOf::BoardReserveOf;

private:
    void Start() override;
};

class BoardManagerShowHide final : public BoardReserveOf<BoardReserve::EType::ManagerShowHide> {
public:
    /// How long a manager's comment holds the stage.
    static constexpr float kSeconds = 2.5f;

    BoardManagerShowHide(float start, float end, EWhenBoard when) : BoardReserveOf(start, end), m_eWhen(when) {}

private:
    void Start() override;

    EWhenBoard m_eWhen;
};

/// Opens the result screen.
class BoardGameResultReserve final : public BoardReserveOf<BoardReserve::EType::GameResult> {
public:
    BoardGameResultReserve(float start, float end, int8_t winner) : BoardReserveOf(start, end), m_cResult(winner) {}

private:
    void Start() override;

    int8_t m_cResult;
};

/// Leaves the match at its end. Its clock stands still while another request is awaited, which would make the session
/// drop this one.
class BoardLeaveRoomPktReserve final : public BoardReserveOf<BoardReserve::EType::LeaveRoom> {
public:
    using BoardReserveOf::BoardReserveOf;

    bool DontDoUpdate(float dt) override;

private:
    void End() override;
};
