/*
 * Sends web requests and routes each response to the member function chosen when it was sent. The
 * public loading and promotion methods build an address and a tag, and `Send` keeps the request in
 * `m_requests` until it is no longer pending. An image goes into the texture cache under its tag,
 * then to the callbacks waiting for that key. Promotion answers are parsed and handed to the model
 * through `m_client`, while the visible and click events only have their answers logged.
 */
#include "app/services/UrlImageManager.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "framework/text/Format.h"

#include <algorithm>

namespace {

constexpr int kNoPromotion = -1;
constexpr int kDefaultPromotion = 170;

/// Logs a failure.
bool succeeded(const HttpResponse& response)
{
    if (!response.succeeded()) {
        logLine("response failed");
        logLine("error buffer : %s", response.error.c_str());
    }
    return response.succeeded();
}

/// Logs the body, or the failure.
bool logAnswer(const HttpResponse& response)
{
    // `succeeded` logs a failure itself, so the body is logged only for a response that worked.
    if (succeeded(response))
        logLine("%s", response.body.c_str());
    return response.succeeded();
}

} // namespace

UrlImageManager::UrlImageManager(Client client, const Deployment& deployment)
    : m_client(std::move(client)), m_promotionRoot("https://" + deployment.promotionHost + "/brassik/"),
      m_promotionKey(deployment.promotionKey)
{
    m_pInst = this;
}

UrlImageManager::~UrlImageManager()
{
    // A newer manager may have taken the pointer in its constructor; it keeps it.
    if (m_pInst == this)
        m_pInst = nullptr;
}

void UrlImageManager::AddLoadCallback(std::unique_ptr<UrlImageLoadCompleteCallback> callback)
{
    m_callbacks.push_back(std::move(callback));
}

void UrlImageManager::ClearCallback()
{
    m_callbacks.clear();
}

void UrlImageManager::ClearCallbackByType(UrlImageLoadCompleteCallback::EType type)
{
    // Destroys the matching callbacks, so an image that arrives later no longer reaches the list
    // that withdrew them.
    std::erase_if(m_callbacks, [type](const auto& callback) { return callback->Type() == type; });
}

void UrlImageManager::LoadUrlImage(const std::string& url, const std::string& key)
{
    Send(url, key, &UrlImageManager::onHttpRequestComplete);
}

void UrlImageManager::LoadUrl(const std::string& url, const std::string& key)
{
    Send(url, key, &UrlImageManager::onUrlHttpRequestComplete);
}

void UrlImageManager::LoadBrassikUrl(int number)
{
    // The number also serves as the tag, from which `onBrassikHttpRequestcomplete` recovers it.
    Send(m_promotionRoot + format("api_select_ads_seq.php?ads_seq=%d&ads_type=btn", number), std::to_string(number),
         &UrlImageManager::onBrassikHttpRequestcomplete);
}

void UrlImageManager::SendBrassikVisible()
{
    // With no current promotion, the event is sent for `kDefaultPromotion`, so -1 becomes 170 in
    // the address.
    const int number = m_client.promotionNumber();
    Send(PromotionEventUrl(PromotionEvent::Visible, number == kNoPromotion ? kDefaultPromotion : number),
         "visible_test", &UrlImageManager::onBrassikVisiblecomplete);
}

void UrlImageManager::SendBrassikClick()
{
    Send(PromotionEventUrl(PromotionEvent::Click, m_client.promotionNumber()), "click_test",
         &UrlImageManager::onBrassikClickcomplete);
}

std::string UrlImageManager::PromotionEventUrl(PromotionEvent event, int number) const
{
    // The key is escaped because it becomes part of a query string. The event's enumerator is sent
    // as the type: 1 for visible, 2 for click.
    return m_promotionRoot + format("api_insert_addview.php?app_api_key=%s&type=%d&platform=android&ads_seq=%d",
                                    Http::escape(m_promotionKey).c_str(), static_cast<int>(event), number);
}

void UrlImageManager::Send(const std::string& url, const std::string& tag, Handler handler)
{
    // No request is made, so the handler does not run; a `LoadUrl` with an empty address does not
    // reach `onUrlLoaded`.
    if (url.empty()) {
        logLine("LoadrlImage : url is Empty");
        return;
    }
    // The lambda holds its own copy of the tag, since the caller's string may be gone when the
    // response arrives.
    m_requests.emplace_back(url, [this, tag, handler](const HttpResponse& response) {
        // Requests that have ended are removed as responses come in, so the list does not grow
        // with every load.
        std::erase_if(m_requests, [](const HttpRequest& request) { return !request.pending(); });
        (this->*handler)(tag, response);
    });
}

std::unique_ptr<UrlImageLoadCompleteCallback> UrlImageManager::TakeCallback(const std::string& key)
{
    // Finds the first match in the order of adding, so callbacks that share a key are served in
    // that order.
    const auto found = std::find_if(m_callbacks.begin(), m_callbacks.end(),
                                    [&key](const auto& callback) { return callback->Key() == key; });
    if (found == m_callbacks.end())
        return nullptr;
    // Moved out before the erase, so the callback outlives its place in the list and may change
    // the list while it runs.
    auto callback = std::move(*found);
    m_callbacks.erase(found);
    return callback;
}

void UrlImageManager::onHttpRequestComplete(const std::string& tag, const HttpResponse& response)
{
    if (!tag.empty())
        logLine("%s Completed", tag.c_str());
    logLine("response code :%d", response.status);
    // The tag is the texture's cache key, so an image without one is only logged.
    if (!succeeded(response) || tag.empty())
        return;

    // One at a time, since a callback may withdraw those that follow it.
    if (const Texture* texture = TextureCache::addEncoded(tag, response.body))
        while (const auto callback = TakeCallback(tag))
            callback->OnLoadComplete(*texture);
}

void UrlImageManager::onUrlHttpRequestComplete(const std::string&, const HttpResponse& response)
{
    // Status 0 is told apart only in the log; the client learns just success or failure.
    const char* failure = response.status == 0 ? "response(0)" : "fail";
    logLine("%s %s", __func__, response.succeeded() ? "succ" : failure);
    m_client.onUrlLoaded(response.succeeded());
}

void UrlImageManager::onBrassikHttpRequestcomplete(const std::string& tag, const HttpResponse& response)
{
    if (!logAnswer(response))
        return;
    // The tag was made by `std::to_string` from an int, so `std::stoi` can read it back.
    if (const std::optional<PromotionButtons> buttons = parsePromotion(response.body))
        m_client.addBrassikData(std::stoi(tag), *buttons);
}

void UrlImageManager::onBrassikVisiblecomplete(const std::string&, const HttpResponse& response)
{
    logAnswer(response);
}

void UrlImageManager::onBrassikClickcomplete(const std::string&, const HttpResponse& response)
{
    logAnswer(response);
}
