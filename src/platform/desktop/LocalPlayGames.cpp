/*
 * Runs sign-ins and sign-outs one at a time on a worker thread, in the order they were asked for,
 * while the callers return at once. `enqueue` adds to the queue, `work` takes from it, and
 * `perform` calls the listener around the change of profile. One mutex guards the queue, the
 * profile and the scores, and one condition variable announces both new and finished operations.
 */
#include "platform/desktop/LocalPlayGames.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/desktop/StoredId.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>

namespace {

constexpr const char* kTag = "games";
constexpr const char* kIdFile = "/profile-id";
constexpr const char* kSignedInFile = "/profile-signed-in";
/// In the order of `PlayGames::ActivityEvent`.
constexpr const char* kEventNames[] = {"created", "started", "resumed", "paused", "saved", "stopped", "destroyed"};

} // namespace

std::unique_ptr<PlayGames> PlayGames::create(const AndroidPlatformConfiguration& configuration, Listener listener)
{
    logTagged(kTag, "Using the local profile, for %s", configuration.activity ? "an activity" : "the desktop");
    return std::make_unique<LocalPlayGames>(std::move(listener));
}

LocalPlayGames::LocalPlayGames(Listener listener)
    : m_listener(std::move(listener)), m_idPath(Files::dataFolder() + kIdFile),
      m_signedInPath(Files::dataFolder() + kSignedInFile)
{
    // Queued before the worker starts, so a returning player's sign-in comes first.
    if (access(m_signedInPath.c_str(), F_OK) == 0)
        enqueue(Operation::SignIn);
    m_worker = std::thread(&LocalPlayGames::work, this);
}

LocalPlayGames::~LocalPlayGames()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    // The worker may be asleep on an empty queue. Without this call the join could wait forever.
    m_changed.notify_all();
    m_worker.join();
}

bool LocalPlayGames::isAuthorized() const
{
    // Derived from the id, so the two cannot disagree: `storedRandomId` gives no empty id.
    return !fetchPlayer().id.empty();
}

void LocalPlayGames::startSignIn()
{
    enqueue(Operation::SignIn);
}

void LocalPlayGames::signOut()
{
    enqueue(Operation::SignOut);
}

PlayGames::Player LocalPlayGames::fetchPlayer() const
{
    const std::lock_guard lock(m_mutex);
    return {.id = m_playerId};
}

void LocalPlayGames::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    // The listener must not wait here: its operation leaves the queue only after it has returned.
    m_changed.wait(lock, [this] { return m_operations.empty(); });
}

void LocalPlayGames::enqueue(Operation operation)
{
    const std::lock_guard lock(m_mutex);
    m_operations.push_back(operation);
    m_changed.notify_all();
}

void LocalPlayGames::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_ending || !m_operations.empty(); });
        // Reached with an empty queue only when ending. Operations still queued at that time are
        // performed first.
        if (m_operations.empty())
            return;
        const Operation operation = m_operations.front();
        // `perform` locks the same mutex, and so does a listener that calls `fetchPlayer`. Holding
        // it here would deadlock.
        lock.unlock();
        perform(operation);
        lock.lock();
        // Still the operation just performed: others add at the back, and only this thread
        // removes.
        m_operations.pop_front();
        m_changed.notify_all();
    }
}

void LocalPlayGames::perform(Operation operation)
{
    m_listener.onStarted(operation);
    const Status status = operation == Operation::SignIn ? openProfile() : closeProfile();
    m_listener.onFinished(*this, operation, status);
}

PlayGames::Status LocalPlayGames::openProfile()
{
    const std::lock_guard lock(m_mutex);
    // Leaves the signed-in file alone, so a sign-in cancelled at the start is tried again in the
    // next run.
    if (!m_activityVisible)
        return Status::Cancelled;

    const std::optional<std::string> id = storedRandomId(m_idPath);
    // Only the existence of this file is tested later. The id is set after it is stored, so a
    // failure leaves `m_playerId` as it was.
    if (!id || !Files::replaceAtomically(m_signedInPath, ""))
        return Status::Failed;
    m_playerId = *id;
    return Status::Valid;
}

PlayGames::Status LocalPlayGames::closeProfile()
{
    const std::lock_guard lock(m_mutex);
    m_playerId.clear();
    // A file that is already gone counts as success, so signing out twice is valid. The id is
    // cleared whatever the result.
    return unlink(m_signedInPath.c_str()) == 0 || errno == ENOENT ? Status::Valid : Status::Failed;
}

void LocalPlayGames::unlockAchievement(const std::string& id)
{
    const std::lock_guard lock(m_mutex);
    m_unlocked.insert(id);
}

void LocalPlayGames::incrementAchievement(const std::string& id, uint32_t steps)
{
    const std::lock_guard lock(m_mutex);
    // A new entry starts at 0: steps of 3 and then 4 give 7.
    m_steps[id] += steps;
}

void LocalPlayGames::submitScore(const std::string& board, uint64_t score)
{
    const std::lock_guard lock(m_mutex);
    // Keeps the higher score: 500 followed by 300 stays 500.
    m_bestScores[board] = std::max(m_bestScores[board], score);
}

void LocalPlayGames::showAchievements()
{
    const std::lock_guard lock(m_mutex);
    for (const std::string& id : m_unlocked)
        logTagged(kTag, "%s: unlocked", id.c_str());
    for (const auto& [id, steps] : m_steps)
        logTagged(kTag, "%s: %" PRIu64 " steps", id.c_str(), steps);
}

void LocalPlayGames::showLeaderboard(const std::string& board)
{
    const std::lock_guard lock(m_mutex);
    // A board without a score is added here and shown as 0.
    logTagged(kTag, "%s: best score %" PRIu64, board.c_str(), m_bestScores[board]);
}

void LocalPlayGames::onActivityEvent(ActivityEvent event)
{
    logTagged(kTag, "Activity %s", kEventNames[static_cast<size_t>(event)]);
    const std::lock_guard lock(m_mutex);
    // The other events leave the flag alone: a paused activity still counts as visible.
    if (event == ActivityEvent::Started || event == ActivityEvent::Stopped)
        m_activityVisible = event == ActivityEvent::Started;
}

void LocalPlayGames::onActivityResult(int requestCode, int resultCode)
{
    logTagged(kTag, "Activity result %d for request %d", resultCode, requestCode);
}
