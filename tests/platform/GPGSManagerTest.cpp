/*
 * Checks signing in to Google Play Games and the progress recorded for the player. The fixture
 * starts the services as a launch of the game would, and can do so again within a test to show
 * what survives. Work finishes in the background first and its results are posted, so the tests
 * wait for the one and then run the other. The client's two callbacks work on the fixture's flag
 * and its list of synchronised ids.
 */
#include "platform/GPGSManager.h"

#include "engine/core/MainThread.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <utility>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class PlayGamesThreaded : public testing::Test {
protected:
    PlayGamesThreaded() { launch(); }
    // Ends the services while the flag and the list that the callbacks write to still exist.
    ~PlayGamesThreaded() override { GPGSManager::Finalize(); }

    void launch()
    {
        GPGSManager::Finalize();
        // The client has to be in place before the services start, since a launch can sign in by
        // itself. Taking the flag also clears it, so one request leads to one synchronisation at
        // most.
        GPGSManager::SetClient({.takeSyncFlag = [this] { return std::exchange(m_syncFlag, false); },
                                .sendSync = [this](const std::string& id) { m_synced.push_back(id); }});
        AndroidPlatformConfiguration configuration;
        GPGSManager::InitServices(configuration);
        settle();
    }

    static void settle()
    {
        // The order matters: only when the background work is done has everything been posted that
        // runPosted() is to deliver.
        GPGSManager::GetGameServices()->waitUntilIdle();
        MainThread::runPosted();
    }

    void signInFromSettings()
    {
        m_syncFlag = true;
        GPGSManager::BeginUserInitiatedSignIn();
        settle();
    }

    TemporaryData m_data;
    LogCapture m_log;
    bool m_syncFlag = false;
    std::vector<std::string> m_synced;
};

TEST_F(PlayGamesThreaded, ASignInSynchronisesOnceOnTheRenderingThread)
{
    EXPECT_FALSE(GPGSManager::isSignedIn);
    m_syncFlag = true;
    GPGSManager::BeginUserInitiatedSignIn();
    GPGSManager::GetGameServices()->waitUntilIdle();
    EXPECT_TRUE(GPGSManager::isSignedIn);
    // The player is signed in already, but the id waits for the rendering thread to run what was
    // posted.
    EXPECT_THAT(m_synced, IsEmpty());

    MainThread::runPosted();
    signInFromSettings();

    const std::string id = GPGSManager::FetchPlayerId();
    // The second request came while the player was signed in and sent nothing more. The log may
    // show the first four characters of the id, never all of it.
    EXPECT_THAT(m_synced, ElementsAre(id));
    EXPECT_THAT(m_log.text(), HasSubstr("gpgid=" + id.substr(0, 4) + ","));
    EXPECT_THAT(m_log.text(), Not(HasSubstr(id)));
}

TEST_F(PlayGamesThreaded, TheNextLaunchSignsInByItselfUntilASignOut)
{
    signInFromSettings();
    const std::string id = GPGSManager::FetchPlayerId();

    launch();
    EXPECT_TRUE(GPGSManager::isSignedIn);
    EXPECT_EQ(GPGSManager::FetchPlayerId(), id);
    // The sign-in at launch finds no flag set, so the list keeps its single entry.
    EXPECT_THAT(m_synced, ElementsAre(id));

    GPGSManager::SignOut();
    settle();
    EXPECT_FALSE(GPGSManager::isSignedIn);

    launch();
    EXPECT_FALSE(GPGSManager::isSignedIn);
    signInFromSettings();
    EXPECT_THAT(m_synced, ElementsAre(id, id));
}

TEST_F(PlayGamesThreaded, ACancelledOrFailedSignInSendsNothing)
{
    GPGSManager::GetGameServices()->onActivityEvent(PlayGames::ActivityEvent::Stopped);
    signInFromSettings();
    EXPECT_FALSE(GPGSManager::isSignedIn);
    // The flag is used up even though nobody was signed in, so it cannot set off a synchronisation
    // later.
    EXPECT_FALSE(m_syncFlag);

    GPGSManager::GetGameServices()->onActivityEvent(PlayGames::ActivityEvent::Started);
    // A file below this name turns "profile-id" into a folder, so no id can be stored under it.
    m_data.write("profile-id/in-the-way", "");
    signInFromSettings();
    EXPECT_FALSE(GPGSManager::isSignedIn);
    EXPECT_THAT(m_synced, IsEmpty());
}

TEST_F(PlayGamesThreaded, OnlyASignedInPlayerMakesProgress)
{
    // Neither of these may count later: with them, wins would stand at 105 steps and the best
    // score at 9000.
    GPGSManager::IncrementAchievement("wins", 100);
    GPGSManager::SubmitHighScore("ladder", 9000);
    signInFromSettings();
    GPGSManager::UnlockAchievement("corner");
    GPGSManager::IncrementAchievement("wins", 2);
    GPGSManager::IncrementAchievement("wins", 3);
    GPGSManager::SubmitHighScore("ladder", 5200);
    GPGSManager::SubmitHighScore("ladder", 5100);

    GPGSManager::ShowAchievements();
    GPGSManager::ShowLeaderboard("ladder");

    EXPECT_THAT(m_log.text(), testing::AllOf(HasSubstr("corner: unlocked"), HasSubstr("wins: 5 steps"),
                                             HasSubstr("ladder: best score 5200")));
}

} // namespace
