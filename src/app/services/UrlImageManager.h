#pragma once

#include "app/services/Promotion.h"
#include "engine/net/Http.h"
#include "framework/Deployment.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct Texture;

/// Waits, once, for the image that is loaded under its key.
class UrlImageLoadCompleteCallback {
public:
    /// The list that waits. It withdraws its callbacks when it empties its rows.
    enum class EType { LeagueRanking = 1, FriendRanking, RegionRanking, Mailbox, SeasonReward = 6, Ladder };

    UrlImageLoadCompleteCallback(EType type, std::string key) : m_type(type), m_key(std::move(key)) {}
    virtual ~UrlImageLoadCompleteCallback() = default;

    virtual void OnLoadComplete(const Texture& texture) = 0;

    EType Type() const { return m_type; }
    const std::string& Key() const { return m_key; }

private:
    EType m_type;
    std::string m_key;
};

/// Loads images from the web into the texture cache, and talks to the promotion server. Rendering thread only; the
/// requests still under way end with it.
class UrlImageManager {
public:
    /// The way to the model and the loading screen. All are required.
    struct Client {
        /// -1 when there is none.
        std::function<int()> promotionNumber;
        std::function<void(int number, const PromotionButtons&)> addBrassikData;
        /// How a `LoadUrl` ended.
        std::function<void(bool succeeded)> onUrlLoaded;
    };

    static inline UrlImageManager* m_pInst = nullptr;

    explicit UrlImageManager(Client client, const Deployment& deployment = Deployment::shared());
    ~UrlImageManager();

    void AddLoadCallback(std::unique_ptr<UrlImageLoadCompleteCallback> callback);
    void ClearCallback();
    void ClearCallbackByType(UrlImageLoadCompleteCallback::EType type);

    void LoadUrlImage(const std::string& url, const std::string& key);
    void LoadUrl(const std::string& url, const std::string& key);

    void LoadBrassikUrl(int number);
    void SendBrassikVisible();
    void SendBrassikClick();

private:
    enum class PromotionEvent { Visible = 1, Click };
    using Handler = void (UrlImageManager::*)(const std::string& tag, const HttpResponse& response);

    void Send(const std::string& url, const std::string& tag, Handler handler);
    std::string PromotionEventUrl(PromotionEvent event, int number) const;
    std::unique_ptr<UrlImageLoadCompleteCallback> TakeCallback(const std::string& key);

    void onHttpRequestComplete(const std::string& tag, const HttpResponse& response);
    void onUrlHttpRequestComplete(const std::string& tag, const HttpResponse& response);
    void onBrassikHttpRequestcomplete(const std::string& tag, const HttpResponse& response);
    void onBrassikVisiblecomplete(const std::string& tag, const HttpResponse& response);
    void onBrassikClickcomplete(const std::string& tag, const HttpResponse& response);

    Client m_client;
    std::string m_promotionRoot;
    std::string m_promotionKey;
    std::vector<std::unique_ptr<UrlImageLoadCompleteCallback>> m_callbacks;
    std::vector<HttpRequest> m_requests;
};
