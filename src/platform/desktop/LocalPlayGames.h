#pragma once

#include "platform/PlayGames.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

/// Play Games without a service behind it: it signs in a profile kept in the data folder. Achievements and scores last
/// for the run, and are shown in the log.
class LocalPlayGames final : public PlayGames {
public:
    explicit LocalPlayGames(Listener listener);
    /// Finishes the operations that were asked for.
    ~LocalPlayGames() override;

    bool isAuthorized() const override;
    void startSignIn() override;
    void signOut() override;
    Player fetchPlayer() const override;
    void waitUntilIdle() override;

    void unlockAchievement(const std::string& id) override;
    void incrementAchievement(const std::string& id, uint32_t steps) override;
    void submitScore(const std::string& board, uint64_t score) override;
    void showAchievements() override;
    void showLeaderboard(const std::string& board) override;

    void onActivityEvent(ActivityEvent event) override;
    void onActivityResult(int requestCode, int resultCode) override;

private:
    void enqueue(Operation operation);
    void work();
    void perform(Operation operation);
    Status openProfile();
    Status closeProfile();

    const Listener m_listener;
    const std::string m_idPath;
    /// This file exists while the player is signed in.
    const std::string m_signedInPath;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    /// An operation stays at the front until its listener has returned.
    std::deque<Operation> m_operations;
    bool m_ending = false;
    /// A sign-in needs the player's attention: it is cancelled while the activity is out of sight.
    bool m_activityVisible = true;
    std::string m_playerId;
    std::set<std::string> m_unlocked;
    std::map<std::string, uint64_t> m_steps;
    std::map<std::string, uint64_t> m_bestScores;

    std::thread m_worker;
};
