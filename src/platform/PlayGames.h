#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct AndroidPlatformConfiguration {
    /// The Java activity, valid while the services are being created; null on a desktop.
    void* activity = nullptr;
};

/// The sign-in service, with its achievements and leaderboards. Safe from any thread.
class PlayGames {
public:
    enum class Operation { SignIn, SignOut };
    enum class Status { Valid = 1, Failed = -1, Cancelled = -2 };
    enum class ActivityEvent { Created, Started, Resumed, Paused, SaveInstanceState, Stopped, Destroyed };

    struct Player {
        /// A credential: whoever knows it can log in as the player.
        std::string id;
        std::string avatarUrl;
    };

    /// Called on the service's own thread.
    struct Listener {
        std::function<void(Operation)> onStarted;
        std::function<void(PlayGames&, Operation, Status)> onFinished;
    };

    /// Starts at once to sign in a player who was signed in when the game last ran.
    static std::unique_ptr<PlayGames> create(const AndroidPlatformConfiguration& configuration, Listener listener);
    virtual ~PlayGames() = default;

    virtual bool isAuthorized() const = 0;
    virtual void startSignIn() = 0;
    virtual void signOut() = 0;
    /// May block. Empty while nobody is signed in.
    virtual Player fetchPlayer() const = 0;
    /// Returns when the listener has heard the end of every operation asked for so far. Not for the listener itself.
    virtual void waitUntilIdle() = 0;

    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void incrementAchievement(const std::string& id, uint32_t steps) = 0;
    virtual void submitScore(const std::string& board, uint64_t score) = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboard(const std::string& board) = 0;

    virtual void onActivityEvent(ActivityEvent event) = 0;
    virtual void onActivityResult(int requestCode, int resultCode) = 0;
};
