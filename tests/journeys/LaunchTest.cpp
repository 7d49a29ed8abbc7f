/*
 * Checks the start of the game: the timing of the logo, a pause in the background, and closing the
 * game at successive stages of loading and login. The last test instead checks the driver's text
 * commands, with good and malformed lines.
 */
#include "Journey.h"
#include "app/Captions.h"
#include "app/services/LocalConfigData.h"
#include "driver/Commands.h"
#include "protocol/GmNetworkManager.h"

using testing::HasSubstr;

TEST_P(Tour, TheLogoGivesWayToTheLoadingScreen)
{
    // The logo must still stand after 1.25 seconds and be gone after 1.35.
    step(1.25);
    snap("logo");
    EXPECT_EQ(game().scene(), ESceneType::Logo);
    step(0.1);
    EXPECT_EQ(game().scene(), ESceneType::Loading);
}

TEST_F(Journey, NoFrameRunsInTheBackground)
{
    game().enterBackground();
    // Far longer than the logo lasts, so had frames run, the loading screen would be up.
    step(5);
    game().enterForeground();
    EXPECT_EQ(game().scene(), ESceneType::Logo);
    waitFor(ESceneType::Loading);
}

using LaunchThreaded = Journey;

TEST_F(LaunchThreaded, TheGameCanBeClosedAtEveryStageAndLeavesNothingBehind)
{
    const auto says = [](Text text) {
        return [text] { return shows("loadingdisc") && textAt("loadingdisc") == textOf(text); };
    };
    const std::pair<const char*, std::function<bool()>> stages[] = {
        {"during the logo", [] { return true; }},
        {"before the loading screen is on stage", [this] { return game().scene() == ESceneType::Loading; }},
        {"while sounds load", says(Text::LoadingSounds)},
        {"while textures load", says(Text::LoadingPictures)},
        {"while layouts load", says(Text::LoadingStepFirst)},
        {"at the login server",
         [] { return shows("loadingdisc") && GmNetworkManager::m_pInst->GetLoginSelect().IsConnected(); }},
        {"at the game server", [] { return shows("nickname_popup"); }},
    };
    LocalConfigData::m_pInst->m_bTermsAccepted = true; // Only the teardown stores it.
    // A restart brings the game back to the logo, so the node count there is the measure for
    // whatever a closed stage leaves behind.
    const int nodesOfTheLogo = Node::aliveCount();
    // Each pass starts at the logo again and has to go through the earlier stages to reach its
    // own.
    for (const auto& [stage, isReached] : stages) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(waitUntil(isReached));
        game().restart();
        EXPECT_EQ(Node::aliveCount(), nodesOfTheLogo);
        EXPECT_FALSE(GmNetworkManager::m_pInst || GmStringManager::m_pInst);
        EXPECT_TRUE(LocalConfigData::m_pInst->m_bTermsAccepted);
    }
    enterLobby();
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
