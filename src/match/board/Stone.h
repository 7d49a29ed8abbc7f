#pragma once

#include "engine/ui/Handle.h"
#include "framework/ui/OxUIPictureBox.h"

#include <cstdint>
#include <vector>

struct BoardUser;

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

/// One cell of the board, whether or not a stone lies on it. A change of its value shows only when one of its views is
/// updated; without a picture box they all do nothing.
class Stone {
public:
    /// A flip runs through this many positions, from dark to light.
    static constexpr int kFlipFrames = 22;
    static constexpr int kLastFlipFrame = kFlipFrames - 1;
    /// Of the pulse that goes with a flip.
    static constexpr int kFlipActionTag = 9;
    /// Of the overlay on a cell that hides a jewel.
    static constexpr uint8_t kJewelOpacity = 128;

    bool IsHaveJewel() const { return m_cJewel != kNoJewel; }
    /// A corner of the playing area.
    bool IsEdgeByEdge() const { return (m_cRow == 1 || m_cRow == kBoardSize) && (m_cCol == 1 || m_cCol == kBoardSize); }
    void SetEnablePlace(bool enable) { m_bEnablePlace = enable; }

    // Frames of the stone sheet (StoneFrames.cpp)
    /// The equipped skin, or else the stone kind, as a row of the sheet.
    static int GetSkinIndex(const BoardUser& user);
    /// The position at which a flip shows that colour.
    static constexpr unsigned GetRestFrame(int color) { return color == CellValue::kLight ? kLastFlipFrame : 0; }
    /// Appends a flip: the dark half of the dark player's skin, then the light half of the other's.
    static void GetPictureBoxFrames(std::vector<int>& out, int mySkinIndex, int enemySkinIndex);
    /// Appends a turn to the edge and back that shows only that side.
    static void GetSameStonePictureBoxFrames(std::vector<int>& out, int skinIndex, int side);
    /// Gives the box the flip of the match's two players, if it has both.
    static void DressForPlayers(OxUIPictureBox& box);

    // Views (StoneView.cpp)
    void SetPictureBox(OxUIPictureBox* box);
    /// Takes the picture box, with its handler, and the overlay off the screen.
    void RemoveViews();
    void UpdateImediate();
    void UpdateStoneTypePic();
    void UpdateFlip();
    /// Plays the box once towards that colour, at the configured speed.
    static void StartFlip(OxUIPictureBox& box, int toColor);
    void UpdateEnablePlace();

    void Show(bool show) { m_pPictureBox.visible(show); }
    void ShowChild(bool show);
    void RunAction(ActionPtr action) { m_pPictureBox.run(std::move(action)); }
    void SetOpacity(uint8_t opacity) { m_pPictureBox.opacity(opacity); }
    /// Of its centre, from the board's lower-left corner.
    Vec2 GetPosition() const { return m_pPictureBox.position(); }
    Size GetContentSize() const { return m_pPictureBox ? m_pPictureBox->size() : Size{}; }
    Vec2 GetWorldCenter() const { return m_pPictureBox ? m_pPictureBox->worldCenter() : Vec2{}; }

    void ActionFadeOutAllStone(float seconds);
    void PlayLineFullEffect();
    void PlayRandomLightEffect();
    void PlayTintEffectForFlipBegin();

    // Jewels (StoneJewel.cpp)
    /// Marks a jewel that lies on an empty cell.
    void AttachJewelEffect();
    void DetachJewelEffect();
    /// A stone has been placed here, and picks up the jewel if there is one.
    void OnClickSuccess();

    Handle<OxUIPictureBox> m_pPictureBox;
    Handle<OxUIPictureBox> m_pJewelEffect;
    int8_t m_cType = CellValue::kEmpty;
    int8_t m_cJewel = kNoJewel; ///< Or a kind, from 1 to 3.
    int8_t m_cCol = 0;
    int8_t m_cRow = 0;
    bool m_bEnablePlace = false; ///< Shown as a hint: the colour to move may play here.
};
