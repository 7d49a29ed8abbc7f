#pragma once

#include "match/board/Stone.h"
#include "match/effects/BoardReserve.h"
#include "protocol/Records.h"

#include <initializer_list>
#include <limits>
#include <list>
#include <memory>
#include <vector>

/// What a move has turned.
struct BoardFlipInfo {
    std::vector<Stone*> m_Flipped;  ///< Direction by direction, nearest first.
    std::vector<Stone*> m_LineEnds; ///< The farthest of each direction.
    int32_t m_nCount = 0;
};

/// The match in progress: its cells, its players and its rules. The grid exists from `Init` to `ClearStones`, and a
/// `Stone` keeps its address for that long. Every operation is safe without a grid, and with any row, column or colour.
class Board {
public:
    /// The match kind in which the opponent is a manager rather than a player.
    static constexpr uint8_t kSinglePlay = 0;
    static constexpr float kNever = std::numeric_limits<float>::max();

    /// A fresh, empty grid, with no turn and no mission.
    void Init();
    /// The queued effects and the cells' views go with them, since both point at stones.
    void ClearStones();
    /// The cells and the match kind alone, to try moves on.
    Board CopyPosition() const;
    bool HasStones() const { return !m_Stones.empty(); }

    /// Null outside the playing area.
    Stone* GetStone(int row, int col);
    /// The 64 cells of the playing area, column by column.
    std::vector<Stone*> GetPlayingStones();
    int CountStones(int color) const;
    /// Takes the server's 64 bytes: column by column, the value in bits 0-2 and the jewel in bits 3-5.
    void ReadCells(OxMemStream& payload);

    // Players. A look-up gives null when there is no such player.
    BoardUser& AddBoardUser(BoardUser user) { return m_Users.emplace_back(std::move(user)); }
    void ClearBoardUser() { m_Users.clear(); }
    BoardUser* GetMe();
    BoardUser* GetEnemy();
    BoardUser* FindBoardUser(int8_t color);

    // Rules (Rules.cpp)
    static constexpr int8_t GetOtherType(int color)
    {
        return color == CellValue::kDark ? CellValue::kLight : CellValue::kDark;
    }
    /// With `apply` it turns the enclosed stones, and adds them to `info` if there is one. Placing the new stone is
    /// left to the caller.
    bool LegalMove(int row, int col, int color, bool apply = false, BoardFlipInfo* info = nullptr);
    bool HasLegalMove(int color);
    /// Appends the cell's column, and then its row, where one colour fills it.
    bool IsCurrentEndLineFull(int row, int col, std::vector<Stone*>& out);

    /// Chooses a move at the strength `m_cMatchKind`; false, with nothing written, when there is none (Computer.cpp).
    bool Computer(int8_t color, int8_t& row, int8_t& col, bool apply = false, BoardFlipInfo* info = nullptr);

    // The starting positions of the local modes (SetUps.cpp). Each also restarts the model's clocks.
    void RefreshWithGuestPan();
    /// The colour to move takes the place of the dark one.
    void RefreshWithReplayInit();
    void RefreshWithTutorialPanInit();
    void RefreshWithTutorialPanA();
    void RefreshWithTutorialPanB();
    void RefreshWithTutorialPanC();

    // Views of all cells (BoardView.cpp)
    void UpdateImediate();
    /// Hints for the colour to move.
    void ShowEnablePlace();
    void HideEnablePlace();
    void ShowAllStone(bool show);
    /// Makes them all transparent.
    void SetAlphaAllStone();
    void ActionFadeOutAllStone(float seconds);
    static void ShowRandomLightEff(const std::vector<Stone*>& stones);
    /// Unless it is `kNoMission`, the match screen ticks it off.
    void SetCompleteMission(int8_t mission);

    // The effect queue (effects/BoardReserve.cpp). The queries give stored times, each counted from its own item's
    // queuing, and not the time still to run.
    template <class Item, class... Fields>
    void Reserve(float start, float end, Fields&&... fields)
    {
        m_Reserves.push_back(std::make_unique<Item>(start, end, std::forward<Fields>(fields)...));
    }
    /// Items that are queued on the way get the same step.
    void Update(float dt);
    void ClearBoardReserve() { m_Reserves.clear(); }
    /// The latest; 0 when there is none.
    float GetReserveEndTime() const;
    float GetReserveEndTimeByType(BoardReserve::EType type) const;
    /// The earliest; `kNever` when there is none.
    float GetReserveStartTimeByType(BoardReserve::EType type) const;

    std::list<BoardUser> m_Users;
    std::list<std::unique_ptr<BoardReserve>> m_Reserves;
    int8_t m_cTurn = kNoColor;
    int8_t m_cMission = kNoMission;
    int8_t m_cCompleteMission = kNoMission;
    uint8_t m_cMatchKind = kSinglePlay;

private:
    static constexpr int kGridSize = kBoardSize + 2;

    /// Wall for whatever lies outside the playing area.
    int8_t GetValue(CellPos cell) const;
    int CountEnclosed(CellPos from, CellPos step, int color) const;
    void Flip(CellPos from, CellPos step, int count, BoardFlipInfo* info);
    bool AppendIfFull(CellPos first, CellPos step, std::vector<Stone*>& out);
    void LayOut(int8_t color, std::initializer_list<CellPos> own, std::initializer_list<CellPos> other);
    void LayOutLesson(std::initializer_list<CellPos> dark, std::initializer_list<CellPos> light);

    /// Row by row, walls included.
    std::vector<Stone> m_Stones;
};

/// The one that the client model owns.
Board& MatchBoard();
