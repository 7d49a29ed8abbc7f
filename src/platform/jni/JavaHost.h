#pragma once

#include "platform/HostActivity.h"

/// The Java activity that loaded the game as a library. Each operation calls its method of the same name.
/// While it exists, it is the engine's vibrator too: the static method "vibrate" takes the milliseconds.
class JavaHost final : public HostActivity {
public:
    JavaHost();
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;
    ~JavaHost() override;

    void getDeviceID() override;
    void isNetworkStat() override;
    void openURL(const std::string& url) override;
    void openPageChangeURL(const std::string& url) override;
    bool sendSms(const std::string& number, const std::string& text) override;
    bool displayWebView(int x, int y, int width, int height) override;
    bool updateURL(const std::string& url) override;
    bool removeWebView() override;
};
