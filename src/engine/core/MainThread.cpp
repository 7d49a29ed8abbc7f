/*
 * Queues tasks from other threads under a mutex until the rendering thread takes them.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_tasks;

std::vector<std::function<void()>> takeTasks()
{
    const std::lock_guard lock(g_mutex);
    return std::exchange(g_tasks, {});
}

} // namespace

void MainThread::post(std::function<void()> task)
{
    const std::lock_guard lock(g_mutex);
    g_tasks.push_back(std::move(task));
}

void MainThread::runPosted()
{
    // The queue is emptied before the first task runs, unlocked, so a task may post; its post
    // waits for the next call.
    for (const auto& task : takeTasks())
        task();
}

void MainThread::discardPosted()
{
    takeTasks();
}
