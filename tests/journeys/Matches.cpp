/*
 * Drives a match through the Driver, frame by frame, for the journeys to build on. The waits go
 * through stepUntil(), which records a failure when its patience runs out, and playMove() joins
 * waiting, choosing a hint and tapping it into one turn. The longer runs repeat that turn until
 * the match is over.
 */
#include "Matches.h"

#include "protocol/GmNetworkManager.h"

#include <gtest/gtest.h>

namespace {

/// Longer than a search, or several turns of the opponent's with their corners.
constexpr double kPatience = 120;
constexpr double kSlideSeconds = 0.6;

// Checks the condition before the first step, so one that already holds costs no time. A wait in
// vain does not abort the test; callers that depend on it must look at the result.
bool stepUntil(Driver& game, const std::function<bool()>& condition, const char* what)
{
    for (double waited = 0; !condition(); waited += Driver::kFrameSeconds) {
        if (waited > kPatience || game.hasEnded()) {
            ADD_FAILURE() << "waited in vain for " << what;
            return false;
        }
        game.step();
    }
    return true;
}

// A missing match screen counts as over, so a wait for the next turn also ends when the scene has
// been left.
bool isOver()
{
    return !MatchScreen() || MatchScreen()->IsGameEnded();
}

// A stone in mid-flip gives '?', which matches neither colour, so a board read too early cannot
// pass as a settled one.
char shownStone(const Stone& stone)
{
    const Handle box = stone.m_pPictureBox;
    if (!box.isVisible() || box->opacity() != kOpaque)
        return '.';
    return box->GetActiveFrame() == 0 ? '0' : box->GetActiveFrame() == Stone::kLastFlipFrame ? '1' : '?';
}

} // namespace

void startMatch(Driver& game, uint8_t roomClass)
{
    SendWhenConnected(&GmClientSelect::ReqEnterRoom, roomClass, uint8_t{0});
    const auto started = [&] { return game.scene() == ESceneType::Match; };
    stepUntil(game, started, "the match");
    game.step();
}

bool waitForMyTurn(Driver& game)
{
    // The turn alone is not enough: a tap on a legal cell is taken only once its hint shows.
    const auto due = [] { return isOver() || (GmClientModel::m_pInst->IsPlayersTurn() && !hints().empty()); };
    return stepUntil(game, due, "my turn") && !isOver();
}

std::vector<CellPos> hints()
{
    return Driver::hints();
}

void playAt(Driver& game, CellPos cell)
{
    // Without a centre for the cell the tap falls on the origin.
    game.tap(Driver::cellCenter(cell.row, cell.col).value_or(Vec2{}));
    game.step(3 * Driver::kFrameSeconds);
}

bool playMove(Driver& game)
{
    if (!waitForMyTurn(game))
        return false;
    const CellPos cell = hints().front();
    playAt(game, cell);
    // Read after the few frames in playAt(), so the stone must be on the board by then.
    const bool placed = MatchBoard().GetStone(cell.row, cell.col)->m_cType != CellValue::kEmpty;
    EXPECT_TRUE(placed) << "a tap on the hint at " << cell.row << ' ' << cell.col << " placed no stone";
    return placed;
}

void playToEnd(Driver& game)
{
    while (playMove(game)) {
    }
}

void playToResult(Driver& game)
{
    playToEnd(game);
    const auto open = [] { return Driver::find("eJson_GameSet") != nullptr; };
    stepUntil(game, open, "the result");
    game.step(kSlideSeconds);
}

std::string shownBoard()
{
    std::string cells;
    // Gives an empty string when the board has no stones.
    for (int row = 1; row <= kBoardSize && MatchBoard().HasStones(); ++row)
        for (int col = 1; col <= kBoardSize; ++col)
            cells += shownStone(*MatchBoard().GetStone(row, col));
    return cells;
}

void layOut(std::initializer_list<std::string_view> rows)
{
    for (Stone* stone : MatchBoard().GetPlayingStones()) {
        // Rows and cells that are not given become empty. With {"xo"}, the stone at row 1, column
        // 2 reads 'o', and every stone from row 2 on reads '.'.
        const std::string_view row = stone->m_cRow <= std::ssize(rows) ? rows.begin()[stone->m_cRow - 1] : "";
        const char cell = stone->m_cCol <= std::ssize(row) ? row[stone->m_cCol - 1] : '.';
        stone->m_cType = cell == 'x' ? CellValue::kDark : cell == 'o' ? CellValue::kLight : CellValue::kEmpty;
    }
    MatchBoard().UpdateImediate();
    // Comes after the new types are set, so that the hints belong to the new position.
    MatchBoard().ShowEnablePlace();
}
