#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// A web page in a frame: the terms on the loading screen, the notice in the lobby.
class GmUIWebPop final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kWebPage;
    static GmUIWebPop* create() { return makeNode<GmUIWebPop>(); }

    /// Gives the screen one, unless it has one.
    static void AddTo(Node& screen);

    bool init() override;
    void ShowUI(bool show) override;

    /// In place of the page that it shows.
    void OpenUrl(const std::string& url);
    /// The same for the lobby's notice, which closes through the lobby so that its queue moves on.
    void OpenNotice(const std::string& url);
    void CloseUrl();

private:
    void touchWebPop(Widget& sender);

    Handle<Widget> m_pageHolder;
    bool m_bNotice = false;
};
