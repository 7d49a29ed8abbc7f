#include "Journey.h"
#include "driver/Commands.h"

using testing::HasSubstr;

TEST_P(Tour, TheLogoGivesWayToTheLoadingScreen)
{
    step(1.25);
    snap("logo");
    EXPECT_EQ(game().scene(), ESceneType::Logo);
    step(0.1);
    EXPECT_EQ(game().scene(), ESceneType::Loading);
}

TEST_F(Journey, NoFrameRunsInTheBackground)
{
    game().enterBackground();
    step(5);
    game().enterForeground();
    EXPECT_EQ(game().scene(), ESceneType::Logo);
    waitFor(ESceneType::Loading);
}

TEST_F(Journey, TheDriverAnswersEveryLineWithJson)
{
    EXPECT_EQ(runCommand(game(), "state"), R"({"scene":-1,"board":null,"ok":true})");
    EXPECT_THAT(runCommand(game(), "tree"), HasSubstr(R"("box":[0.0,0.0,720.0,1200.0])"));
    for (const char* line : {"step 0.5", "tap 10 10", "hold 10 10 0.1", "drag 0 0 50 50 0.1", "key back", "stats"})
        EXPECT_THAT(runCommand(game(), line), HasSubstr(R"("ok":true)")) << line;
    for (const char* line :
         {"", "jump", "step soon", "step nan", "tap", "tap no/such", "cell 4 3", "drag 1 2", "key x"})
        EXPECT_THAT(runCommand(game(), line), HasSubstr(R"("ok":false,"error":)")) << line;
}
