#include "platform/desktop/DesktopHost.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "platform/DeviceData.h"
#include "platform/desktop/StoredId.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace {

constexpr const char* kDeviceIdFile = "/device-id";

} // namespace

/// Loopback counts, since the servers may run on this machine. When the system will not say, connecting will tell.
bool DesktopHost::anyInterfaceIsUp()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return true;

    bool up = false;
    for (const ifaddrs* each = interfaces; each && !up; each = each->ifa_next)
        up = (each->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return up;
}

void DesktopHost::getDeviceID()
{
    if (const auto id = storedRandomId(Files::dataFolder() + kDeviceIdFile))
        DeviceData::ReportDeviceID(*id);
}

void DesktopHost::isNetworkStat()
{
    DeviceData::ReportNetworkState(m_hasNetwork() ? NetworkReport::kWifi : NetworkReport::kNotConnected);
}

void DesktopHost::openURL(const std::string& url)
{
    if (Http::isWebAddress(url))
        m_browser(url);
    else
        logLine("Only http and https pages are opened in the browser");
}

void DesktopHost::openPageChangeURL(const std::string& url)
{
    openURL(url);
    // The browser opens beside the game, so the player never leaves it.
    DeviceData::ReportActivityResult();
}
