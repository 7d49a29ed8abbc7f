#pragma once

#include "match/effects/BoardReserve.h"

/// The panel that presents the two players, and stamps the one who moves first.
class BoardStartManagerDirectReserve final : public BoardReserveOf<BoardReserve::EType::StartManager> {
public:
    using BoardReserveOf::BoardReserveOf;

private:
    void Start() override;
    void End() override;
};

/// The four opening stones whirl in from the corners.
class BoardStartRotateEff final : public BoardReserveOf<BoardReserve::EType::StartRotate> {
public:
    using BoardReserveOf::BoardReserveOf;

private:
    void Start() override;
    void End() override;
};
