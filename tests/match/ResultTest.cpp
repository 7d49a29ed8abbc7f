/*
 * Checks the score that counts up after a game and the description that a replay is read from. The
 * counter is driven in small fixed frames and looked at on the way and at its end. The
 * descriptions are parsed from short JSON texts, or built directly to ask which player is the
 * viewer.
 */
#include "match/screen/ReplayDescription.h"
#include "match/screen/ScoreCountUp.h"
#include "protocol/model/GmClientModel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A power of two, so that repeated subtraction stays exact: 1.5 s is 96 frames, while 0.3 s is
// rounded up to 20.
constexpr float kFrame = 1.f / 64;

void run(ScoreCountUp& count, float seconds)
{
    for (; seconds > 0; seconds -= kFrame)
        count.Update(kFrame);
}

} // namespace

TEST(ScoreCountUp, WaitsThenRisesOverTheScoreThenOverTheBonusThenShowsTheCoins)
{
    ScoreCountUp count(1200, {.m_nResultD = 70, .m_nResultScore = 200, .m_nResultE = 30, .m_nResultH = 10});
    run(count, 1.5f);
    // The count starts at 1200 - 200 = 1000. The 30 and the 10 are part of the 200, or it would
    // start at 960.
    EXPECT_EQ(count.GetLeagueScore(), 1000);
    run(count, 0.3f);
    EXPECT_NEAR(count.GetLeagueScore(), 1100, 15);
    run(count, 0.5f);
    EXPECT_NEAR(count.GetLeagueScore(), 1180, 5);
    EXPECT_EQ(count.GetCoins(), 0);
    run(count, 0.4f);
    EXPECT_EQ(count.GetLeagueScore(), 1200);
    EXPECT_EQ(count.GetCoins(), 70);
    EXPECT_TRUE(count.IsOver());
}

TEST(ScoreCountUp, EndsOnTheLeagueScoreWhateverTheChange)
{
    using Limits = std::numeric_limits<int32_t>;
    // The extreme changes do not fit 32 bits once they are added up or subtracted from the league
    // score, yet the end has to be exact.
    for (const int32_t change : {0, -300, Limits::min(), Limits::max()}) {
        ScoreCountUp count(Limits::max(), {.m_nResultScore = change, .m_nResultE = change, .m_nResultH = change});
        run(count, 3);
        EXPECT_EQ(count.GetLeagueScore(), Limits::max()) << change;
        EXPECT_TRUE(count.IsOver()) << change;
    }
}

TEST(ReplayDescription, RefusesWhatIsMalformedIncompleteOrOfTheWrongType)
{
    for (const char* text :
         {"", "{", "[1]", R"({"s":0,"an":"A","at":0,"bn":"B"})", R"({"s":"0","an":"A","at":0,"bn":"B","bt":1})",
          R"({"s":0,"an":7,"at":0,"bn":"B","bt":1})", R"({"s":0,"an":"A","at":0.5,"bn":"B","bt":1})"})
        EXPECT_FALSE(ReplayDescription::Parse(text)) << text;
}

TEST(ReplayDescription, ColoursAreValidAndOpposed)
{
    const auto sound = ReplayDescription::Parse(R"({"s":1,"an":"A","at":1,"bn":"B","bt":0})").value();
    EXPECT_EQ(std::tuple(sound.firstTurn, sound.players[0].color, sound.players[1].color), std::tuple(1, 1, 0));
    // 257 would become a valid 1 if it were cut to eight bits before the check. The second colour
    // follows from the first, so B gets 1 although the text says 0.
    const auto wild = ReplayDescription::Parse(R"({"s":257,"an":"A","at":-4,"bn":"B","bt":0})").value();
    EXPECT_EQ(std::tuple(wild.firstTurn, wild.players[0].color, wild.players[1].color), std::tuple(0, 0, 1));
}

TEST(ReplayDescription, ExactlyOnePlayerIsTheViewer)
{
    const ReplayDescription pair = {0, {{{"A", 0}, {"B", 1}}}};
    EXPECT_EQ(pair.GetViewer("A").color, 0);
    EXPECT_EQ(pair.GetViewer("B").color, 1);
    // Whoever matches neither name sees the game as the second player, and so does a viewer whose
    // name both players carry.
    EXPECT_EQ(pair.GetViewer("nobody").color, 1);
    const ReplayDescription namesakes = {0, {{{"A", 0}, {"A", 1}}}};
    EXPECT_EQ(namesakes.GetViewer("A").color, 1);
}
