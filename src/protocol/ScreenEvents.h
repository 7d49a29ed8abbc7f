#pragma once

#include <string>

/// All that the model, the timers and the sessions ask of the screens, which they never include. Called on the
/// rendering thread; a call does nothing while the screen that it is meant for does not exist.
class ScreenEvents {
public:
    virtual ~ScreenEvents() = default;

    /// The network-out pop-up, on every screen that exists.
    virtual void ShowOutNetwork() = 0;

    // The lobby
    virtual void ShowWaitPop(bool show) = 0;
    virtual void RefreshHeartCount() = 0;
    /// Queues a message box with the usual title and one button.
    virtual void ShowError(const std::string& message) = 0;

    // The loading screen
    virtual void HideTermsPop() = 0;
    virtual void ShowServerOut() = 0;
    /// The box that asks for an update, and whose button opens the store page.
    virtual void ShowUpdateBox() = 0;
};
