#pragma once

#include "protocol/ScreenEvents.h"

/// Passes the events on to whichever screens exist.
class LiveScreens final : public ScreenEvents {
public:
    void ShowOutNetwork() override;

    void ShowWaitPop(bool show) override;
    void RefreshHeartCount() override;
    void ShowError(const std::string& message) override;

    void HideTermsPop() override;
    void ShowServerOut() override;
    void ShowUpdateBox() override;
};
