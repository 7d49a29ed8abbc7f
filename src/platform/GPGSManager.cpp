/*
 * Passes the game's requests to the shared Play Games services and carries the result of a sign-in
 * back. Callers take a shared reference under the mutex and use it after the lock is released.
 * Results arrive on the services' own thread, which updates `isSignedIn` and posts
 * `SynchronizeAccount` to the rendering thread. The client must be set before that task runs, or
 * the result is dropped.
 */
#include "platform/GPGSManager.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

#include <utility>

namespace {

constexpr const char* kTag = "main";
/// How much of the player id, a credential, the log may show.
constexpr size_t kShownIdLength = 4;

/// The services, after logging `action`, when the player is signed in to them; otherwise null.
std::shared_ptr<PlayGames> authorizedFor(const char* action)
{
    // The shared reference keeps the services alive through the caller's action, even if
    // `Finalize` runs meanwhile.
    auto services = GPGSManager::GetGameServices();
    if (!services || !services->isAuthorized())
        return nullptr;
    logTagged(kTag, "%s", action);
    return services;
}

} // namespace

void GPGSManager::SetClient(Client client)
{
    m_client = std::move(client);
}

void GPGSManager::InitServices(AndroidPlatformConfiguration& configuration)
{
    logTagged(kTag, "Initializing Services");
    const std::lock_guard lock(m_mutex);
    if (!gameServices) {
        logTagged(kTag, "Uninitialized services, so creating");
        // The listener may be called before this assignment is done, so the handlers work with the
        // reference they are given.
        gameServices = PlayGames::create(configuration, {OnAuthActionStarted, OnAuthActionFinished});
    }
    logTagged(kTag, "Created");
}

void GPGSManager::Finalize()
{
    const std::lock_guard lock(m_mutex);
    // When this is the last reference, the services end here, with the mutex held. The handlers
    // must therefore not lock it, or both threads would wait for each other. The flag is cleared
    // afterwards, because an operation that is still finishing can set it.
    gameServices.reset();
    isSignedIn = false;
    m_client = {};
}

std::shared_ptr<PlayGames> GPGSManager::GetGameServices()
{
    const std::lock_guard lock(m_mutex);
    return gameServices;
}

std::string GPGSManager::FetchPlayerId()
{
    const auto services = GetGameServices();
    return services ? services->fetchPlayer().id : std::string();
}

void GPGSManager::BeginUserInitiatedSignIn()
{
    if (const auto services = GetGameServices(); services && !services->isAuthorized()) {
        logTagged(kTag, "StartAuthorizationUI");
        // The outcome comes later, through `OnAuthActionFinished`.
        services->startSignIn();
    }
}

void GPGSManager::SignOut()
{
    if (const auto services = authorizedFor("SignOut"))
        services->signOut();
}

void GPGSManager::UnlockAchievement(const char* id)
{
    if (const auto services = authorizedFor("Achievement unlocked"))
        services->unlockAchievement(id);
}

void GPGSManager::IncrementAchievement(const char* id, unsigned steps)
{
    if (const auto services = authorizedFor("Achievement Increase"))
        services->incrementAchievement(id, steps);
}

void GPGSManager::SubmitHighScore(const char* board, unsigned long long score)
{
    if (const auto services = authorizedFor("High score submitted"))
        services->submitScore(board, score);
}

void GPGSManager::ShowAchievements()
{
    if (const auto services = authorizedFor("Show achievement"))
        services->showAchievements();
}

void GPGSManager::ShowLeaderboard(const char* board)
{
    if (const auto services = authorizedFor("Show achievement"))
        services->showLeaderboard(board);
}

void GPGSManager::OnAuthActionStarted(PlayGames::Operation operation)
{
    logTagged(kTag, "OnAuthActionStarted");
    logTagged(kTag, "%s", operation == PlayGames::Operation::SignIn ? "Signing In..." : "Signing Out...");
}

void GPGSManager::OnAuthActionFinished(PlayGames& services, PlayGames::Operation operation, PlayGames::Status status)
{
    const bool signingIn = operation == PlayGames::Operation::SignIn;
    logTagged(kTag, "Sign in finished with a result of %d", static_cast<int>(status));
    // Only a valid sign-in gives true: a cancelled one (-2) and a sign-out that ended as valid (1)
    // both give false.
    isSignedIn = signingIn && status == PlayGames::Status::Valid;
    logTagged(kTag, "OnAuthActionFinished");
    logTagged(kTag, "%s", signingIn ? "Signing In." : "Signing Out.");
    if (!signingIn)
        return;

    PlayGames::Player player;
    if (isSignedIn) {
        player = services.fetchPlayer();
        logTagged(kTag, "gpgid=%s, avatarurl:%s", player.id.substr(0, kShownIdLength).c_str(),
                  player.avatarUrl.c_str());
    }
    // Posted after a failure too, with an empty id. The id is copied because `player` is gone when
    // the task runs.
    MainThread::post([id = player.id] { SynchronizeAccount(id); });
}

/// A sign-in that failed has no id: it uses up the wish, and sends nothing.
void GPGSManager::SynchronizeAccount(const std::string& playerId)
{
    // The first test covers a task that runs after `Finalize` has emptied the client.
    if (m_client.takeSyncFlag && m_client.takeSyncFlag() && !playerId.empty())
        m_client.sendSync(playerId);
}
