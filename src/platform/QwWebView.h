#pragma once

class HostActivity;

/// The host's own web view, laid over the game. What the host lacks is logged and skipped.
class QwWebView {
public:
    explicit QwWebView(HostActivity& host) : m_host(host) {}

    /// The area is in pixels of the frame.
    void showWebView(const char* url, float x, float y, float width, float height);
    void updateURL(const char* url);
    void removeWebView();

private:
    HostActivity& m_host;
};
