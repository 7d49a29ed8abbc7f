#pragma once

#include "engine/ui/Handle.h"
#include "match/board/Stone.h"
#include "match/effects/BoardReserve.h"

// What a move looks like. The stones outlive the items: the board drops its queue before its grid.

/// The flashes that are not those of a stone kind.
namespace TouchEffect {

constexpr int kBigMove = -2;
constexpr int kCorner = -1;

} // namespace TouchEffect

/// A move that turns this many stones gets more of a show.
constexpr int kBigMoveStones = 5;

/// The flash and the sound of a stone that is put down.
class BoardTouchEff final : public BoardReserveOf<BoardReserve::EType::Touch> {
public:
    static constexpr float kSeconds = 0.2f;

    BoardTouchEff(float start, float end, Stone* stone, int flipCount)
        : BoardReserveOf(start, end), m_pStone(stone), m_nFlipCount(flipCount)
    {
    }

private:
    void Start() override;
    int ChooseEffect() const;

    Stone* m_pStone;
    int32_t m_nFlipCount;
};

/// A star runs from the new stone to the last one that turns in one direction.
class BoardArrowEffect final : public BoardReserveOf<BoardReserve::EType::Arrow> {
public:
    static constexpr float kSeconds = 0.35f;

    BoardArrowEffect(float start, float end, Stone* from, Stone* to)
        : BoardReserveOf(start, end), m_pFrom(from), m_pTo(to)
    {
    }

private:
    void Start() override;

    Stone* m_pFrom;
    Stone* m_pTo;
};

class BoardStoneChanger final : public BoardReserveOf<BoardReserve::EType::StoneChanger> {
public:
    BoardStoneChanger(float start, float end, Stone* stone) : BoardReserveOf(start, end), m_pStone(stone) {}

private:
    void Start() override;
    void End() override;

    Stone* m_pStone;
};

/// Lights the cell's row and column where one colour fills them.
class BoardLineFullEffect final : public BoardReserveOf<BoardReserve::EType::LineFull> {
public:
    BoardLineFullEffect(float start, float end, int row, int col) : BoardReserveOf(start, end), m_nRow(row), m_nCol(col)
    {
    }

private:
    void Start() override;

    int32_t m_nRow;
    int32_t m_nCol;
};

/// A light circles each stone that has turned.
class BoardFlipRoundEffect final : public BoardReserveOf<BoardReserve::EType::FlipRound> {
public:
    BoardFlipRoundEffect(float start, float end, std::vector<Stone*> stones)
        : BoardReserveOf(start, end), m_Stones(std::move(stones))
    {
    }

private:
    void Start() override;

    std::vector<Stone*> m_Stones;
};

/// The double flash that announces a corner.
class BoardEdgeByEdgeWhiteBackEffect final : public BoardReserveOf<BoardReserve::EType::WhiteBack> {
public:
    using BoardReserveOf::BoardReserveOf;

private:
    void Start() override;
};

/// A corner stone flies in, spinning, and slams down. It sets its own end, by the length of the spin.
class BoardEdgeByEdgeEffect final : public BoardReserveOf<BoardReserve::EType::EdgeByEdge> {
public:
    BoardEdgeByEdgeEffect(float start, float end, Stone* stone) : BoardReserveOf(start, end), m_pStone(stone) {}
    ~BoardEdgeByEdgeEffect() override { m_pFlyWidget.remove(); }

private:
    void Start() override;
    void End() override;
    Handle<OxUIPictureBox> MakeSpinningClone() const;

    Stone* m_pStone;
    Handle<Node> m_pFlyWidget;
};
