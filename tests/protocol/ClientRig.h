#pragma once

#include "engine/core/Clock.h"
#include "protocol/ScreenEvents.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameFriends.h"
#include "protocol/model/GmGameInfo.h"
#include "protocol/model/TimerManager.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <utility>

/// Writes down what the screens would have been asked to show.
class RecordedScreens final : public ScreenEvents {
public:
    /// What has been asked since the last call.
    std::vector<std::string> take() { return std::exchange(m_events, {}); }

    void ShowOutNetwork() override { m_events.push_back("network out"); }
    void ShowWaitPop(bool show) override { m_events.push_back(show ? "wait" : "wait over"); }
    void RefreshHeartCount() override { m_events.push_back("hearts"); }
    void ShowError(const std::string& message) override { m_events.push_back("error: " + message); }
    void HideTermsPop() override { m_events.push_back("hide terms"); }
    void ShowServerOut() override { m_events.push_back("server out"); }
    void ShowUpdateBox() override { m_events.push_back("update"); }

private:
    std::vector<std::string> m_events;
};

/// The client's state on a new installation, without a screen and in time that stands still.
class ClientRig : public testing::Test {
protected:
    LogCapture m_log;
    VirtualTime m_time;
    TemporaryData m_data;
    RecordedScreens m_screens;
    GmClientModel m_model{m_screens, Language::English};
    GmGameInfo m_info;
    GmGameFriends m_friends;
    TimerManager m_timers;
};
