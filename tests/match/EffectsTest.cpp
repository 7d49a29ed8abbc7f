/*
 * Checks when the effects of a move start and end, and which pictures a turning stone runs
 * through. Probe items write a record of what the board's queue does with them as time is stepped.
 * The Timeline fixture instead plays a move on a drawn board, lets MoveTimeline queue its effects
 * and reads their times from the queue without running it. The last test uses the client's model,
 * because the frames depend on the player's colour.
 */
#include "../protocol/ClientRig.h"
#include "match/effects/MoveTimeline.h"

#include <cmath>

using namespace CellValue;
using testing::ElementsAre;
using testing::IsEmpty;
using EType = BoardReserve::EType;

namespace {

/// Writes "+" and "-" with its name as it starts and ends; its end may queue another.
class Probe final : public BoardReserveOf<EType::Touch> {
public:
    Probe(float start, float end, char name, std::string& record, Board* chainOn = nullptr)
        : BoardReserveOf(start, end), m_name(name), m_record(record), m_chainOn(chainOn)
    {
    }

private:
    void Start() override { m_record += {'+', m_name}; }

    void End() override
    {
        // The record is written before the new item is queued, so "-b" always stands ahead of
        // anything that b sets off.
        m_record += {'-', m_name};
        if (m_chainOn)
            m_chainOn->Reserve<Probe>(0, 0.125f, 'z', m_record);
    }

    char m_name;
    std::string& m_record;
    Board* m_chainOn;
};

/// The effects of a move of dark's, at 30 frames a second.
class Timeline : public testing::Test {
protected:
    /// Hundredths of a second: start, end.
    using Span = std::pair<long, long>;

    /// Rows from the first on, with 'x' for dark, 'o' for light and '*' for the move. True when a manager comments.
    bool play(std::initializer_list<std::string_view> rows, bool replay = false)
    {
        // Init also empties the queue, so spans() sees the effects of the latest move only.
        m_board.Init();
        Stone* placed = nullptr;
        for (int row = 1; const std::string_view cells : rows) {
            for (int col = 1; const char cell : cells) {
                Stone* stone = m_board.GetStone(row, col++);
                stone->m_cType = cell == 'x' ? kDark : cell == 'o' ? kLight : kEmpty;
                // The rows must contain a '*', since the stone found here is used unchecked below.
                // Its square stays empty until the move has been made.
                placed = cell == '*' ? stone : placed;
            }
            ++row;
        }
        BoardFlipInfo flips;
        // This turns the stones and fills the flips that the timeline is built from; the placed
        // stone takes its colour only afterwards, as LegalMove needs an empty square.
        EXPECT_TRUE(m_board.LegalMove(placed->m_cRow, placed->m_cCol, kDark, true, &flips));
        placed->m_cType = kDark;
        return MoveTimeline(m_board, *placed, flips, {.mine = true, .replay = replay, .flipFps = 30}).Queue();
    }

    std::vector<Span> spans(EType type) const
    {
        std::vector<Span> found;
        // Rounding to whole hundredths lets the expected times be compared exactly, free of float
        // error.
        for (const auto& item : m_board.m_Reserves)
            if (item->GetType() == type)
                found.emplace_back(std::lround(item->GetStartTime() * 100), std::lround(item->GetEndTime() * 100));
        return found;
    }

    Board m_board;
};

using StoneFrames = ClientRig;

} // namespace

TEST(EffectQueue, ItemsStartAndEndOnceTheirClocksArePastTheirTimes)
{
    std::string record;
    Board board;
    const auto step = [&](float dt) {
        board.Update(dt);
        return std::exchange(record, {});
    };
    board.Reserve<Probe>(0, 0, 'a', record);
    board.Reserve<Probe>(0.25f, 0.5f, 'b', record, &board);
    board.Reserve<Probe>(0.5f, 9, 'c', record);

    // A clock has to be past a time, not just at it: after 0 seconds even an item that starts at 0
    // waits. In the same way b, due at 0.25, starts in the step that brings its clock to 0.5 and
    // ends in the one that brings it to 0.75.
    EXPECT_EQ(step(0), "");
    EXPECT_EQ(step(0.25f), "+a-a");
    EXPECT_EQ(step(0.25f), "+b");
    // The item z is queued behind c with a clock of its own at 0. The rest of the walk reaches it
    // and gives it the full 0.25, which is past its end at 0.125.
    EXPECT_EQ(step(0.25f), "-b+c+z-z") << "an item queued on the way gets the same step";

    EXPECT_EQ(board.GetReserveEndTime(), 9) << "the stored time, not what is left";
    EXPECT_EQ(board.GetReserveStartTimeByType(EType::Touch), 0.5f);
    EXPECT_EQ(board.GetReserveStartTimeByType(EType::Arrow), Board::kNever);
    EXPECT_EQ(board.GetReserveEndTimeByType(EType::Arrow), 0);

    board.Init();
    // Ten more seconds would take c past its end at 9 and write "-c" if it were still queued.
    EXPECT_EQ(step(10), "") << "a new grid drops the items without ending them";
}

TEST_F(Timeline, AnOrdinaryMove)
{
    EXPECT_FALSE(play({"", ".*oooox"}));
    EXPECT_THAT(spans(EType::Touch), ElementsAre(Span{0, 20}));
    EXPECT_THAT(spans(EType::Arrow), ElementsAre(Span{20, 55}));
    // The four stones start 0.10 s apart once the arrow is over, and each takes 0.70 s, which is
    // 21 frames at 30 a second. The last one ends at 1.55 s, where the round closes.
    EXPECT_THAT(spans(EType::StoneChanger), ElementsAre(Span{55, 125}, Span{65, 135}, Span{75, 145}, Span{85, 155}));
    EXPECT_THAT(spans(EType::FlipRound), ElementsAre(Span{155, 155}));
    EXPECT_THAT(spans(EType::LineFull), IsEmpty());
}

TEST_F(Timeline, FiveStonesWaitHalfASecond)
{
    play({"", ".*ooox", ".o", ".o", ".x"});
    // Three stones to the right and two below make five, so both arrows start at 0.20 + 0.50 =
    // 0.70 s. The stones share one sequence across the two directions, from 1.05 s to 1.45 s in
    // steps of 0.10.
    EXPECT_THAT(spans(EType::Arrow), ElementsAre(Span{70, 105}, Span{70, 105}));
    EXPECT_EQ(spans(EType::StoneChanger).front(), Span(105, 175));
    EXPECT_EQ(spans(EType::StoneChanger).back(), Span(145, 215));
}

TEST_F(Timeline, ACornerIsAnnouncedFlownInAndAnsweredOnlyInSinglePlay)
{
    EXPECT_TRUE(play({"*ooxxxxx"}));
    EXPECT_THAT(spans(EType::Touch), IsEmpty());
    EXPECT_THAT(spans(EType::WhiteBack), ElementsAre(Span{20, 70}));
    EXPECT_THAT(spans(EType::ManagerShowHide), ElementsAre(Span{80, 330}, Span{380, 630})) << "none for the full row";
    EXPECT_THAT(spans(EType::EdgeByEdge), ElementsAre(Span{330, 510}));
    EXPECT_THAT(spans(EType::Arrow), ElementsAre(Span{550, 585}));
    EXPECT_THAT(spans(EType::StoneChanger), ElementsAre(Span{585, 655}, Span{595, 665}));

    m_board.m_cMatchKind = RoomClass::kBeginner;
    play({"*oox"});
    // The kind set before play() outlasts the Init inside it; in this room the first comment
    // remains and the answer is left out.
    EXPECT_THAT(spans(EType::ManagerShowHide), ElementsAre(Span{80, 330}));

    play({"*oox"}, true);
    EXPECT_THAT(spans(EType::ManagerShowHide), IsEmpty());
    EXPECT_THAT(spans(EType::EdgeByEdge), ElementsAre(Span{0, 180}));
    EXPECT_THAT(spans(EType::Arrow), ElementsAre(Span{200, 235}));
    EXPECT_EQ(spans(EType::StoneChanger).front(), Span(585, 655));
}

TEST_F(Timeline, AFullLineLightsUpButOnlyTheNewStonesOwnEarnsAComment)
{
    EXPECT_TRUE(play({"", "xx*oxxxx"}));
    // The new stone and the one it turns both lie in the full row, and the queue holds two entries
    // for it, due when the last stone has turned.
    EXPECT_THAT(spans(EType::LineFull), ElementsAre(Span{125, 125}, Span{125, 125}));
    EXPECT_THAT(spans(EType::ManagerShowHide), ElementsAre(Span{125, 375}));

    EXPECT_FALSE(play({"", "xx*oxxxx"}, true));
    // Here the new stone stands in row 1 and completes row 2 only through the stone it turns at
    // row 2, column 3.
    EXPECT_FALSE(play({"..*", "xxoxxxxx", "..x"}));
    EXPECT_THAT(spans(EType::LineFull), ElementsAre(Span{125, 125}));
    EXPECT_THAT(spans(EType::ManagerShowHide), IsEmpty());
}

TEST_F(StoneFrames, AFlipRunsFromTheDarkPlayersSkinToTheLightPlayers)
{
    const auto ends = [](int mySkin, int enemySkin) {
        std::vector<int> frames;
        Stone::GetPictureBoxFrames(frames, mySkin, enemySkin);
        return std::vector{frames.at(0), frames.at(10), frames.at(11), frames.at(21)};
    };
    // A skin has 22 pictures, the first 11 for dark: skin 1 starts at 22 and the light half of
    // skin 2 at 44 + 11 = 55. Once the player is light, the enemy's skin 2 supplies the dark half
    // from 44 and the player's skin 1 the light half from 33.
    EXPECT_THAT(ends(1, 2), ElementsAre(22, 32, 55, 65));
    m_model.m_cMyColor = kLight;
    EXPECT_THAT(ends(1, 2), ElementsAre(44, 54, 33, 43));
    EXPECT_THAT(ends(28, -1), ElementsAre(0, 10, 11, 21)) << "a skin that does not exist is the first";
}
