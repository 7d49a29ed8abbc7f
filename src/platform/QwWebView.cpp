/*
 * Places the host's web view and then loads the address through `updateURL`. A refused step is
 * logged and does not stop the next one.
 */
#include "platform/QwWebView.h"

#include "engine/core/Log.h"
#include "platform/HostActivity.h"

namespace {

constexpr const char* kCannotDisplay = "jni:displayWebView 函数不存在";
constexpr const char* kCannotUpdate = "jni:updateURL 函数不存在";

} // namespace

void QwWebView::showWebView(const char* url, float x, float y, float width, float height)
{
    // The casts drop the fraction: 10.9 becomes 10.
    if (!m_host.displayWebView(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                               static_cast<int>(height)))
        logLine("%s", kCannotDisplay);
    updateURL(url);
}

void QwWebView::updateURL(const char* url)
{
    if (!m_host.updateURL(url))
        logLine("%s", kCannotUpdate);
}

void QwWebView::removeWebView()
{
    if (!m_host.removeWebView())
        logLine("%s", kCannotUpdate);
}
