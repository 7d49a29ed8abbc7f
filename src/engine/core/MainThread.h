#pragma once

#include <functional>

/// The way from other threads to the rendering thread.
namespace MainThread {

/// Safe from any thread. Tasks run in the order posted, at the start of a frame.
void post(std::function<void()> task);

/// Runs the tasks that were waiting when it was called. The director does this once a frame.
void runPosted();
/// Drops the waiting tasks; for teardown.
void discardPosted();

} // namespace MainThread
