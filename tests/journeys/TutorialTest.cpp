/*
 * Plays the tutorial with right moves, wrong moves and taps in odd places, and compares the
 * manager's bubble with the numbered lines of the table. A wrong move has to bring the lesson's
 * position back, so boards are saved before it and compared after. A lesson accepts moves only
 * once the manager has been heard out, which sets the order of the calls in each test.
 */
#include "Journey.h"
#include "app/tables/Assisters.h"
#include "match/screen/GmHudlayer.h"

namespace {

constexpr int16_t kOwl = 1;
constexpr const char* kBubble = "ch/bubbletext";

// A missing line fails the test here but still returns the empty text, so the caller's comparison
// goes on.
std::string Line(int number, int manager = kOwl)
{
    std::string text;
    EXPECT_TRUE(Assisters::m_pInst->GetSayTableWhoWhen(manager, number, text));
    return text;
}

/// The pointer blinks, so this asks whether it is at work; and then, whether its fingertip is on that cell.
bool PointsAt(int row, int col)
{
    const Handle pointer = find(MatchScreen(), "tupoint");
    // The fingertip is the pointer's first child. Its position is relative to the pointer and has
    // to be turned into world coordinates to be compared with a cell.
    const Vec2 fingertip = pointer->toWorld(pointer->children().front()->position());
    return pointer->actionCount() > 0 && (fingertip - *Driver::cellCenter(row, col)).length() < 45;
}

} // namespace

TEST_P(Tour, TheTutorialForgivesWrongMoves)
{
    const auto play = [this](int row, int col) {
        tapCell(row, col);
        step(3);
    };
    const auto snapWith = [this](const char* blinker, const char* name) {
        waitFor(blinker);
        snap(name);
    };
    enterTutorial(kOwl);
    EXPECT_EQ(textAt(kBubble), Line(16));
    EXPECT_TRUE(shows("tu00") && shows("ch/char_1") && !shows("ch/char_0"));
    EXPECT_EQ(textAt("partner_nick"), textAt("ch/ch_name"));
    snapWith("tuto", "tutorial-welcome");

    hearTheManagerOut();
    EXPECT_TRUE(PointsAt(4, 3) && !shows("tu00"));
    snapWith("tupoint", "tutorial-first-task");
    const auto firstPosition = Driver::board();
    play(6, 6);
    EXPECT_EQ(Driver::board(), firstPosition);
    play(4, 3);
    EXPECT_EQ(textAt(kBubble), Line(21));
    // The user's ones digit followed by the partner's: three stones against none.
    EXPECT_EQ(textAt("user_nick/__onenumber") + textAt("partner_nick/__onenumber"), "30");
    snapWith("tuto", "tutorial-praise");

    tap(kBubble);
    snapWith("tuto", "tutorial-second-lesson");
    hearTheManagerOut();
    EXPECT_TRUE(PointsAt(5, 5));
    snapWith("tupoint", "tutorial-second-task");
    play(5, 5);
    EXPECT_EQ(textAt(kBubble), Line(24));

    tap(kBubble);
    snapWith("tuto", "tutorial-third-lesson");
    hearTheManagerOut();
    const auto thirdPosition = Driver::board();
    // The first wrong answer brings only the comment, and from the second on the pointer shows the
    // right cell.
    for (const bool helped : {false, true, true}) {
        play(7, 3);
        EXPECT_EQ(textAt(kBubble), Line(27));
        hearTheManagerOut();
        EXPECT_EQ(Driver::board(), thirdPosition);
        EXPECT_EQ(PointsAt(3, 4), helped);
    }
    step(3);
    snapWith("tupoint", "tutorial-third-task");
    play(3, 4);
    EXPECT_EQ(textAt(kBubble), Line(28));
    EXPECT_EQ(textAt("user_nick/__tennumber") + textAt("user_nick/__onenumber"), "12");
    EXPECT_FALSE(PointsAt(3, 4));
    hearTheManagerOut();
    waitFor(ESceneType::Lobby);
}

TEST_F(Journey, WhereverATapLandsItOnlyMovesTheManagerOn)
{
    enterTutorial(kOwl);
    tap("emoticon");
    EXPECT_EQ(textAt(kBubble), Line(17));
    hearTheManagerOut();
    tapCell(4, 3);
    step(1.5);
    for (const int line : {22, 23}) {
        tapCell(4, 3); // Once the board is cleared, this is the first lesson's answer all over again.
        step(0.5);
        EXPECT_EQ(textAt(kBubble), Line(line));
    }
    hearTheManagerOut();
    tapCell(5, 5);
    step(1.5);
    hearTheManagerOut();
    tapCell(3, 4);
    step(1.5);

    // The last lesson is solved, so a further tap may change the manager's line but not the board.
    const auto solved = Driver::board();
    tapCell(7, 3);
    step(1.5);
    EXPECT_EQ(textAt(kBubble), Line(29));
    EXPECT_EQ(Driver::board(), solved);
}

TEST_F(Journey, TheTutorialLeadsIntoTheLobbysTour)
{
    enterTutorial();
    playTutorial();
    EXPECT_TRUE(GmClientModel::m_pInst->m_bTutorial);
}
