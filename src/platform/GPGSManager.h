#pragma once

#include "platform/PlayGames.h"

#include <atomic>
#include <mutex>

/// Owns the Play Games services and knows whether the player is signed in. While there are no services, its operations
/// do nothing.
class GPGSManager {
public:
    /// The way to the game. Both are required, and both are called on the rendering thread.
    struct Client {
        /// Clears the wish to synchronise the account after a sign-in, and says whether there was one.
        std::function<bool()> takeSyncFlag;
        std::function<void(const std::string& playerId)> sendSync;
    };

    static inline std::atomic<bool> isSignedIn = false;

    /// Rendering thread only.
    static void SetClient(Client client);
    /// Keeps the services that already exist.
    static void InitServices(AndroidPlatformConfiguration& configuration);
    /// Ends the services and their thread, and forgets the client. A signed-in player stays so for the next run.
    static void Finalize();

    /// Null before `InitServices`.
    static std::shared_ptr<PlayGames> GetGameServices();
    /// May block. Empty while nobody is signed in.
    static std::string FetchPlayerId();

    static void BeginUserInitiatedSignIn();
    static void SignOut();

    static void UnlockAchievement(const char* id);
    static void IncrementAchievement(const char* id, unsigned steps);
    static void SubmitHighScore(const char* board, unsigned long long score);
    static void ShowAchievements();
    static void ShowLeaderboard(const char* board);

private:
    static void OnAuthActionStarted(PlayGames::Operation operation);
    static void OnAuthActionFinished(PlayGames& services, PlayGames::Operation operation, PlayGames::Status status);
    static void SynchronizeAccount(const std::string& playerId);

    static inline Client m_client;
    /// Guards the pointer, which the host's thread sets.
    static inline std::mutex m_mutex;
    static inline std::shared_ptr<PlayGames> gameServices;
};
