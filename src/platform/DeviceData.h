#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class HostActivity;
class QwWebView;

enum class NetworkState : int32_t { Unknown, Wifi, MobileData, NotConnected };

/// The game's side of the bridge to its host: asks for the device id and the network state, keeps what the host
/// reports, and opens pages. The `Report` operations are safe from any thread; the rest is for the rendering thread.
class DeviceData {
public:
    struct Screen {
        /// In pixels.
        float frameWidth, frameHeight;
        /// In design points.
        float windowWidth, windowHeight;
        int dpi;
    };

    /// The way to the game. All are required, and all are called on the rendering thread.
    struct Client {
        std::function<void()> onNetworkNotConnected;
        std::function<void()> onNetworkReset;
        /// The player has come back from a long visit to an external page.
        std::function<void()> onPromotionVisit;
        std::function<Screen()> screen;
    };

    /// Set by the constructor and cleared by the destructor, in step with the host's threads.
    static inline DeviceData* m_pInst = nullptr;

    DeviceData(std::unique_ptr<HostActivity> host, Client client);
    ~DeviceData();

    void Initialize();
    void Finalize();

    /// Empty until the host has reported it.
    std::string GetDeviceID() const;
    /// Asks the host, and returns its answer.
    NetworkState GetNetworkStat();
    NetworkState LastNetworkState() const;
    bool IsExternalPageInFront() const;

    void openMarketLink(const char* url);
    /// With `countVisit`, the page is in front until the host reports the return.
    void openPageChangeURLJNI(const char* url, bool countVisit);
    /// Shows the page in the host's web view, over the middle of the game.
    void openURLJNI(const char* url);
    void closeUrl();
    void SendSms(const char* number, const char* text);

    // A report that arrives while there is no instance is dropped.
    static void ReportDeviceID(std::string id);
    static void ReportNetworkState(const char* state);
    static void ReportActivityResult();

private:
    void OnNetworkStateChange(const char* state);
    void OnActivityResult();
    static void Notify(std::function<void()> Client::*event);

    std::unique_ptr<HostActivity> m_host;
    Client m_client;
    std::unique_ptr<QwWebView> m_webView;

    /// Guards the instance's lifetime and the members below. Never held while the host is called.
    static inline std::mutex m_mutex;
    std::string m_deviceId;
    NetworkState m_networkState = NetworkState::Unknown;
    /// Seconds since 1970.
    int64_t m_externalPageTime = 0;
    bool m_bActivityActivate = false;
};
