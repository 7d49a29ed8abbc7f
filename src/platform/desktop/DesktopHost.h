#pragma once

#include "platform/HostActivity.h"
#include "platform/desktop/SystemBrowser.h"

#include <functional>

/// The host of the desktop game. Its device id is a random one, kept in the data folder.
class DesktopHost final : public HostActivity {
public:
    /// Is given http and https addresses only.
    using Browser = std::function<void(const std::string& url)>;
    using NetworkProbe = std::function<bool()>;

    explicit DesktopHost(Browser browser = openInSystemBrowser, NetworkProbe hasNetwork = anyInterfaceIsUp)
        : m_browser(std::move(browser)), m_hasNetwork(std::move(hasNetwork))
    {
    }

    void getDeviceID() override;
    void isNetworkStat() override;
    void openURL(const std::string& url) override;
    void openPageChangeURL(const std::string& url) override;

private:
    static bool anyInterfaceIsUp();

    Browser m_browser;
    NetworkProbe m_hasNetwork;
};
