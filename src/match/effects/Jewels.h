#pragma once

#include "engine/ui/Handle.h"
#include "match/effects/BoardReserve.h"

// A jewel is picked up. Positions are the world's, and jewel kinds run from 1 to 3.

/// An item that puts a node on the screen. The node goes with the item, even when the queue is cleared, so none is
/// left on the shared layout for the next match.
template <BoardReserve::EType Type>
class BoardPropReserve : public BoardReserveOf<Type> {
public:
    using BoardReserveOf<Type>::BoardReserveOf;
    ~BoardPropReserve() override { m_pProp.remove(); }

protected:
    Handle<Node> m_pProp;
};

/// A jewel that rises a little way and shrinks to nothing.
template <BoardReserve::EType Type>
class BoardRisingJewel : public BoardPropReserve<Type> {
public:
    BoardRisingJewel(float start, float end, Vec2 position, float scale, int8_t jewel)
        : BoardPropReserve<Type>(start, end), m_Pos(position), m_fScale(scale), m_cJewel(jewel)
    {
    }

protected:
    void Rise(int tag, float riseSeconds, float shrinkSeconds);

private:
    Vec2 m_Pos;
    float m_fScale;
    int8_t m_cJewel;
};

/// From the stone that found it.
class BoardStoneJewelSlowUp final : public BoardRisingJewel<BoardReserve::EType::JewelSlowUp> {
public:
    using BoardRisingJewel::BoardRisingJewel;

private:
    void Start() override;
};

/// From the counter, which takes it in.
class BoardJewelEndFlyPosEffect final : public BoardRisingJewel<BoardReserve::EType::JewelEndFly> {
public:
    using BoardRisingJewel::BoardRisingJewel;

private:
    void Start() override;
};

/// A jewel of kind 1 or 2 flies to the counter. Its last second is left for its wake to fade.
class BoardFlyBezierJewelEffect final : public BoardPropReserve<BoardReserve::EType::FlyBezierJewel> {
public:
    BoardFlyBezierJewelEffect(float start, float end, Vec2 from, Vec2 to, int8_t jewel)
        : BoardPropReserve(start, end), m_From(from), m_To(to), m_fFlyTime(end - start - 1), m_cJewel(jewel)
    {
    }

    bool DontDoUpdate(float dt) override;

private:
    void Start() override;

    Vec2 m_From;
    Vec2 m_To;
    float m_fFlyTime;
    bool m_bMoneyQueued = false;
    int8_t m_cJewel;
};

/// Coins spurt where a jewel's flight ends.
class BoardMoneyFollowEndParticle final : public BoardPropReserve<BoardReserve::EType::MoneyParticle> {
public:
    BoardMoneyFollowEndParticle(float start, float end, Vec2 position) : BoardPropReserve(start, end), m_Pos(position)
    {
    }

private:
    void Start() override;

    Vec2 m_Pos;
};
