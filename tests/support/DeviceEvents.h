#pragma once

#include "engine/core/MainThread.h"
#include "platform/DeviceData.h"

#include <string>
#include <utility>
#include <vector>

/// Takes the game's place behind `DeviceData`, and keeps what it is told.
struct DeviceEvents {
    DeviceData::Client client()
    {
        return {.onNetworkNotConnected = [this] { heard.emplace_back("not connected"); },
                .onNetworkReset = [this] { heard.emplace_back("reset"); },
                .onPromotionVisit = [this] { heard.emplace_back("visit"); },
                .screen = [this] { return screen; }};
    }

    /// What has reached the rendering thread since the last call.
    std::vector<std::string> take()
    {
        MainThread::runPosted();
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
    DeviceData::Screen screen{};
};
