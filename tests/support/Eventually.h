#pragma once

#include <chrono>
#include <thread>

/// Repeats `step` until it returns true, for what another thread brings about. False when that seems never to happen.
[[nodiscard]] bool eventually(auto step)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!step()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}
