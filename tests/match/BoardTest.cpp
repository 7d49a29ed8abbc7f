/*
 * Checks the rules of the board, its reading of the server's cells and the moves the computer
 * picks, all on positions written as rows of text. opening() and position() build the boards,
 * play() makes a move on the board it is given, and choiceOfDark() and countLeaves() try theirs on
 * copies. Rows and columns count from 1, and a square is mostly compared as row * 10 + column, so
 * 43 is row 4, column 3. The move tree and the recorded games run play() and the forced pass
 * together; the later tests pin down single cases.
 */
#include "match/board/Board.h"

#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

using namespace CellValue;
using testing::ElementsAre;

namespace {

Board opening()
{
    Board board;
    board.Init();
    board.RefreshWithGuestPan();
    return board;
}

/// Rows from the first on, with 'x' for dark and 'o' for light.
Board position(std::initializer_list<std::string_view> rows, uint8_t strength = 1)
{
    Board board;
    board.Init();
    board.m_cMatchKind = strength;
    int row = 0;
    for (const std::string_view cells : rows) {
        ++row;
        for (int col = 1; col <= std::ssize(cells); ++col)
            board.GetStone(row, col)->m_cType = cells[col - 1] == 'x' ? kDark : cells[col - 1] == 'o' ? kLight : kEmpty;
    }
    return board;
}

/// Row 4, column 5 is 45.
std::vector<int> places(const std::vector<Stone*>& stones)
{
    std::vector<int> places;
    for (const Stone* stone : stones)
        places.push_back(stone->m_cRow * 10 + stone->m_cCol);
    return places;
}

/// 0 for no move.
int choiceOfDark(const Board& board)
{
    int8_t row = 0, col = 0;
    board.CopyPosition().Computer(kDark, row, col);
    return row * 10 + col;
}

// LegalMove with true as its last argument turns the enemy's stones but leaves the new square
// empty, so the stone itself is set here afterwards.
bool play(Board& board, int row, int col, int8_t color)
{
    if (!board.LegalMove(row, col, color, true))
        return false;
    board.GetStone(row, col)->m_cType = color;
    return true;
}

/// A forced pass counts as a move.
int64_t countLeaves(Board& board, int8_t color, int depth)
{
    if (depth == 0)
        return 1;
    int64_t leaves = 0;
    for (const Stone* stone : board.GetPlayingStones()) {
        if (!board.LegalMove(stone->m_cRow, stone->m_cCol, color))
            continue;
        Board next = board.CopyPosition();
        play(next, stone->m_cRow, stone->m_cCol, color);
        leaves += countLeaves(next, Board::GetOtherType(color), depth - 1);
    }
    // Each call returns at least 1, so a sum of 0 can only mean that this colour has no move. The
    // pass uses up one depth, which also ends the recursion when neither side can move: the passes
    // alternate down to depth 0 and count as one leaf.
    return leaves > 0 ? leaves : countLeaves(board, Board::GetOtherType(color), depth - 1);
}

void checkRecordedGame(const std::string& moves, int dark, int light)
{
    Board board = opening();
    int8_t color = kDark;
    for (size_t i = 0; i < moves.size(); i += 2) {
        // The records leave passes out, so the turn goes to the other colour whenever the expected
        // one cannot move.
        if (!board.HasLegalMove(color))
            color = Board::GetOtherType(color);
        // A move is a column letter and a row digit: "f5" gives row 5, column 6. A failed ASSERT
        // leaves only this function, which is why the loop over the file looks at HasFailure()
        // itself.
        ASSERT_TRUE(play(board, moves[i + 1] - '0', moves[i] - 'a' + 1, color)) << "move " << i / 2 + 1;
        color = Board::GetOtherType(color);
    }
    EXPECT_FALSE(board.HasLegalMove(kDark) || board.HasLegalMove(kLight));
    EXPECT_EQ(board.CountStones(kDark), dark);
    EXPECT_EQ(board.CountStones(kLight), light);
}

} // namespace

TEST(BoardRules, TheMoveTreeHasThePublishedSize)
{
    Board board = opening();
    int depth = 0;
    for (const int64_t leaves : {4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288})
        EXPECT_EQ(countLeaves(board, kDark, ++depth), leaves);
}

TEST(BoardRules, TournamentGamesAreLegalAndEndAsRecorded)
{
    const char* path = std::getenv("TAMBERLY_TOURNAMENT_GAMES");
    if (!path)
        GTEST_SKIP() << "set TAMBERLY_TOURNAMENT_GAMES to a file with lines such as: f5d6c3... 45 19";

    std::ifstream file(path);
    int games = 0;
    for (std::string line; std::getline(file, line) && !HasFailure();) {
        if (line.empty() || line.front() == '#')
            continue;
        SCOPED_TRACE(line);
        std::string moves;
        // A line that ends after the moves leaves both at -1, a number that no count of stones can
        // equal, so the game fails instead of passing unchecked.
        int dark = -1, light = -1;
        std::istringstream(line) >> moves >> dark >> light;
        checkRecordedGame(moves, dark, light);
        ++games;
    }
    EXPECT_GT(games, 0) << "in " << path;
}

TEST(BoardRules, AMoveListsWhatItTurnsDirectionByDirection)
{
    Board board = position({"x..x", ".o.o", "..oo", "ooo.oox", "...o"});
    BoardFlipInfo info;
    // Without turning, the board must stay as it is: dark still has its 3 stones at 11, 14 and 47.
    EXPECT_TRUE(board.LegalMove(4, 4, kDark, false, &info));
    EXPECT_EQ(board.CountStones(kDark), 3);

    EXPECT_TRUE(board.LegalMove(4, 4, kDark, true, &info));
    // Each direction runs outwards from 44: 33 and 22 up to the dark stone at 11, 34 and 24 up to
    // 14, 45 and 46 up to 47. The three light stones to the left reach the border and the one
    // below meets an empty square, so neither line turns. The line ends are the last stones
    // turned, not the dark ones behind them.
    EXPECT_THAT(places(info.m_Flipped), ElementsAre(33, 22, 34, 24, 45, 46));
    EXPECT_THAT(places(info.m_LineEnds), ElementsAre(22, 24, 46));
    EXPECT_EQ(info.m_nCount, 6);
    EXPECT_EQ(board.GetStone(4, 4)->m_cType, kEmpty);
}

TEST(BoardRules, AFullColumnComesBeforeAFullRow)
{
    Board board = position({"xxxxxxxx", "xo", "xx", "xx", "xx", "xx", "xx", "xx"});
    std::vector<Stone*> line;
    // Column 2 has eight stones, but the light one at 22 breaks its colour.
    EXPECT_FALSE(board.IsCurrentEndLineFull(2, 2, line));
    EXPECT_TRUE(board.IsCurrentEndLineFull(1, 1, line));
    EXPECT_THAT(places(line), ElementsAre(11, 21, 31, 41, 51, 61, 71, 81, 11, 12, 13, 14, 15, 16, 17, 18));
    EXPECT_FALSE(opening().IsCurrentEndLineFull(1, 1, line)) << "empty is no colour";
}

TEST(Board, ReadsTheServersCellsColumnByColumn)
{
    const LogCapture log;
    std::vector<uint8_t> bytes(64, kEmpty);
    // The index runs down the columns, so 1 is row 2, column 1 and 8 is row 1, column 2. The low
    // three bits hold the stone and the next three the jewel; the top two, set here, must not
    // disturb either.
    bytes[1] = 0b11'000'001;
    bytes[8] = 0b00'011'010;
    bytes[63] = 0b00'111'111;
    Board board = opening();
    OxMemStream payload(bytes);
    board.ReadCells(payload);

    EXPECT_EQ(board.GetStone(2, 1)->m_cType, kLight);
    EXPECT_EQ(board.GetStone(1, 2)->m_cJewel, 3);
    EXPECT_FALSE(board.GetStone(8, 8)->IsHaveJewel());
    // Only the light stone at row 2, column 1 is left, so the opening stones are overwritten and
    // the stone bits 7 in the last cell end up as empty.
    EXPECT_EQ(board.CountStones(kEmpty), 63);
}

TEST(Board, NothingOutsideTheGridIsTouched)
{
    Board board = opening();
    std::vector<Stone*> line;
    for (const int place : {INT_MIN, -1, 0, 9, 127, INT_MAX}) {
        EXPECT_FALSE(board.LegalMove(place, 4, kDark, true) || board.LegalMove(4, place, kDark, true));
        EXPECT_FALSE(board.IsCurrentEndLineFull(place, place, line));
    }
    EXPECT_FALSE(board.HasLegalMove(kEmpty) || board.HasLegalMove(kNoColor));

    board.ClearStones();
    const std::vector<uint8_t> bytes(64);
    OxMemStream payload(bytes);
    board.ReadCells(payload);
    // The 64 bytes have to be consumed even without stones to put them in, or a reader would find
    // the next field at the wrong place.
    EXPECT_TRUE(payload.IsAtEnd());
    EXPECT_FALSE(board.LegalMove(3, 4, kDark));
    EXPECT_EQ(choiceOfDark(board), 0);
}

// Each position offers dark a few captures whose order of preference is known. In "edge capture",
// 17 takes 16 and 43 takes 44: strength 2 goes for the edge, while 1 and 200 stay in the centre.
// In "first corner" both 11 and 88 are open and the first one wins.
TEST(Computer, EachStrengthHasItsPriorities)
{
    struct {
        const char* what;
        Board board;
        int ordinary;
        int strong;
    } cases[] = {
        {"first corner", position({".ox", "", "", "", "", "", "", ".....xo"}), 11, 11},
        {"edge capture", position({"....xo", "", "", "...ox"}), 43, 17},
        {"no edge capture beside an enemy", position({"...oxo", "", "", "...ox"}), 43, 43},
        {"no edge capture beside a taken corner", position({"....xo.o", "", "", "...ox"}), 43, 43},
        {"empty edge", position({"", "...o", "...x", "...ox"}), 43, 14},
        {"edge before second ring", position({"", "...ox", "", "", "", "", "", "..xo"}), 85, 85},
        {"last resort", position({"", "..ox"}), 22, 22},
        {"no move", position({"ox"}), 0, 0},
    };
    for (auto& [what, board, ordinary, strong] : cases) {
        for (const uint8_t strength : {1, 2, 200}) {
            board.m_cMatchKind = strength;
            EXPECT_EQ(choiceOfDark(board), strength == 2 ? strong : ordinary) << what << " at " << int{strength};
        }
    }
}

TEST(Computer, TheWeakestOverlooksCornersAndTheCentreNowAndThen)
{
    const Board board = position({".ox", "", "", "...ox", "", "", "", "..xo"}, 0);
    std::set<int> choices;
    for (int game = 0; game < 100; ++game)
        choices.insert(choiceOfDark(board));
    // The set sorts and merges a hundred choices, so every one of the three captures has to turn
    // up at least once, and nothing else.
    EXPECT_THAT(choices, ElementsAre(11, 43, 85));
}
