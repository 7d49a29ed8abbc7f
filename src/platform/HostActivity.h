#pragma once

#include <string>

/// The texts in which a host reports its network.
namespace NetworkReport {

constexpr const char* kWifi = "Wifi enabled";
constexpr const char* kMobileData = "Mobile data enabled";
constexpr const char* kNotConnected = "Not connected to Internet";

} // namespace NetworkReport

/// What the game asks of the program that hosts it. The host answers through the `Report` operations of `DeviceData`.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    virtual void getDeviceID() = 0;
    /// Reports before it returns.
    virtual void isNetworkStat() = 0;

    /// Opens a page outside the game.
    virtual void openURL(const std::string& url) = 0;
    /// The same, and reports the player's return.
    virtual void openPageChangeURL(const std::string& url) = 0;

    // Not every host can do these; false says that it cannot.
    virtual bool sendSms(const std::string& /*number*/, const std::string& /*text*/) { return false; }
    /// The area is in pixels of the frame.
    virtual bool displayWebView(int /*x*/, int /*y*/, int /*width*/, int /*height*/) { return false; }
    virtual bool updateURL(const std::string& /*url*/) { return false; }
    virtual bool removeWebView() { return false; }
};
