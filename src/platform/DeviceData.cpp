/*
 * Passes the game's requests to the host activity and the host's answers back to the game.
 * Requests go out through m_host; answers come in through the static Report methods, which find
 * the current object by m_pInst and work on it under m_mutex. Client events are posted to the main
 * thread. Calls to m_host are made without the lock, so that a report arriving during such a call
 * can take it.
 */
#include "platform/DeviceData.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "platform/HostActivity.h"
#include "platform/QwWebView.h"

#include <string_view>
#include <utility>

namespace {

constexpr int kShortVisitSeconds = 5;

// The web view's size in design points, and the game's proportions.
constexpr float kWebViewWidth = 590;
constexpr float kWebViewHeight = 920;
constexpr float kAspectWidth = 3;
constexpr float kAspectHeight = 5;

NetworkState networkStateOf(std::string_view report)
{
    if (report == NetworkReport::kWifi)
        return NetworkState::Wifi;
    return report == NetworkReport::kNotConnected ? NetworkState::NotConnected : NetworkState::MobileData;
}

/// Width and height, in pixels, of the letter-boxed game.
std::pair<float, float> gameArea(const DeviceData::Screen& screen)
{
    // A frame of 1080 by 1920 is too tall, as 5760 exceeds 5400, and yields 1080 by 1800.
    if (screen.frameHeight * kAspectWidth > screen.frameWidth * kAspectHeight) {
        const float height = screen.frameWidth * kAspectHeight / kAspectWidth;
        logLine("height is more long, %.02f, %.02f", screen.frameWidth, height);
        return {screen.frameWidth, height};
    }
    const float width = screen.frameHeight * kAspectWidth / kAspectHeight;
    logLine("width is more long, %.02f, %.02f", width, screen.frameHeight);
    return {width, screen.frameHeight};
}

} // namespace

DeviceData::DeviceData(std::unique_ptr<HostActivity> host, Client client)
    : m_host(std::move(host)), m_client(std::move(client))
{
    const std::lock_guard lock(m_mutex);
    m_pInst = this;
}

DeviceData::~DeviceData()
{
    const std::lock_guard lock(m_mutex);
    // A newer object may have taken over m_pInst, and must stay registered when the older one
    // goes.
    if (m_pInst == this)
        m_pInst = nullptr;
}

void DeviceData::Initialize()
{
    {
        const std::lock_guard lock(m_mutex);
        // No report maps to Unknown, so the first one after this counts as a change and notifies
        // the client.
        m_networkState = NetworkState::Unknown;
    }
    m_host->getDeviceID();
}

void DeviceData::Finalize()
{
    m_webView.reset();
}

std::string DeviceData::GetDeviceID() const
{
    const std::lock_guard lock(m_mutex);
    return m_deviceId;
}

NetworkState DeviceData::GetNetworkStat()
{
    m_host->isNetworkStat();
    // Gives what has been reported so far; an answer that comes later shows only in a later call.
    return LastNetworkState();
}

NetworkState DeviceData::LastNetworkState() const
{
    const std::lock_guard lock(m_mutex);
    return m_networkState;
}

bool DeviceData::IsExternalPageInFront() const
{
    const std::lock_guard lock(m_mutex);
    return m_bActivityActivate;
}

void DeviceData::openMarketLink(const char* url)
{
    m_host->openURL(url);
}

void DeviceData::openPageChangeURLJNI(const char* url, bool countVisit)
{
    if (countVisit) {
        const std::lock_guard lock(m_mutex);
        m_bActivityActivate = true;
        m_externalPageTime = Clock::seconds();
    }
    m_host->openPageChangeURL(url);
}

void DeviceData::openURLJNI(const char* url)
{
    const Screen screen = m_client.screen();
    const auto [areaWidth, areaHeight] = gameArea(screen);
    logLine("dpi:%d", screen.dpi);

    if (!m_webView)
        m_webView = std::make_unique<QwWebView>(*m_host);
    // Turns design points into pixels: with a game area 1080 wide and a window of 720 points, 590
    // become 885, and the view starts at 97.5 in a frame of 1080.
    const float width = areaWidth / screen.windowWidth * kWebViewWidth;
    const float height = areaHeight / screen.windowHeight * kWebViewHeight;
    m_webView->showWebView(url, (screen.frameWidth - width) / 2, (screen.frameHeight - height) / 2, width, height);
}

void DeviceData::closeUrl()
{
    if (m_webView)
        m_webView->removeWebView();
}

void DeviceData::SendSms(const char* number, const char* text)
{
    if (!m_host->sendSms(number, text))
        logLine("This device cannot send a text message");
}

void DeviceData::ReportDeviceID(std::string id)
{
    const std::lock_guard lock(m_mutex);
    if (m_pInst)
        m_pInst->m_deviceId = std::move(id);
}

void DeviceData::ReportNetworkState(const char* state)
{
    const std::lock_guard lock(m_mutex);
    if (m_pInst)
        m_pInst->OnNetworkStateChange(state);
}

void DeviceData::ReportActivityResult()
{
    const std::lock_guard lock(m_mutex);
    if (m_pInst)
        m_pInst->OnActivityResult();
}

void DeviceData::OnNetworkStateChange(const char* state)
{
    logLine("%s, %s", __func__, state);
    const NetworkState reported = networkStateOf(state);
    // Repeating the same state tells the client nothing; going from Wi-Fi to mobile data calls
    // onNetworkReset.
    if (std::exchange(m_networkState, reported) != reported)
        Notify(reported == NetworkState::NotConnected ? &Client::onNetworkNotConnected : &Client::onNetworkReset);
}

void DeviceData::OnActivityResult()
{
    constexpr const char* kName = "callNativeActivityResult";
    logLine("%s", kName);
    // Clears the mark, so one visit counts at most once, and a result without a counted page ends
    // here.
    if (!std::exchange(m_bActivityActivate, false))
        return;

    logLine("%s m_bActivityActivate = true", kName);
    if (Clock::seconds() - m_externalPageTime > kShortVisitSeconds)
        Notify(&Client::onPromotionVisit);
}

void DeviceData::Notify(std::function<void()> Client::*event)
{
    // The object is looked up only when the task runs, so an event is dropped if it has gone by
    // then. Running later also keeps the client's code out of the lock held by the Report methods.
    MainThread::post([event] {
        if (m_pInst)
            (m_pInst->m_client.*event)();
    });
}
