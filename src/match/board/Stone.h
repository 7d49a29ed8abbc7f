#pragma once

#include <cstdint>

/// The values of a cell. The first two are also the players' colours.
namespace CellValue {

constexpr int8_t kDark = 0;
constexpr int8_t kLight = 1;
constexpr int8_t kEmpty = 2;
constexpr int8_t kWall = 3;

} // namespace CellValue

constexpr int8_t kNoColor = -1;
constexpr int8_t kNoJewel = 0;
/// Rows and columns of the playing area run from 1 to this; 0 and the one after it are wall.
constexpr int kBoardSize = 8;

constexpr bool IsColor(int value)
{
    return value == CellValue::kDark || value == CellValue::kLight;
}

struct CellPos {
    constexpr bool IsOnBoard() const { return row >= 1 && row <= kBoardSize && col >= 1 && col <= kBoardSize; }
    constexpr bool operator==(const CellPos&) const = default;

    int row = 0;
    int col = 0;
};

/// One cell of the board, whether or not a stone lies on it.
class Stone {
public:
    bool IsHaveJewel() const { return m_cJewel != kNoJewel; }
    /// A corner of the playing area.
    bool IsEdgeByEdge() const { return (m_cRow == 1 || m_cRow == kBoardSize) && (m_cCol == 1 || m_cCol == kBoardSize); }
    void SetEnablePlace(bool enable) { m_bEnablePlace = enable; }

    int8_t m_cType = CellValue::kEmpty;
    int8_t m_cJewel = kNoJewel; ///< Or a kind, from 1 to 3.
    int8_t m_cCol = 0;
    int8_t m_cRow = 0;
    bool m_bEnablePlace = false; ///< Shown as a hint: the colour to move may play here.
};
