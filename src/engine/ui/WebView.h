#pragma once

#include "engine/ui/ScrollView.h"

class Label;
class PageLoader;
struct PagePicture;

/// Shows a page laid out to its width: one from the web, or one of the package, such as
/// "package:pages/terms_en.html". It scrolls and follows links, and runs no scripts.
class WebView : public ScrollView {
public:
    enum class State { Empty, Loading, Shown, Failed };

    static constexpr const char* kKind = "web view";

    WebView();
    ~WebView() override;
    static WebView* create() { return makeNode<WebView>(); }

    void loadUrl(const std::string& url);
    /// Shown in place of a page that cannot be loaded.
    void setFailureText(std::string_view text);
    void setSize(Size size) override;

    /// `Loading` lasts until the page's style sheets and pictures have come too.
    State state() const { return m_state; }
    /// The address last asked for, by `loadUrl` or by a link.
    const std::string& url() const { return m_url; }
    /// The words on the page, in the order drawn.
    std::string text() const;

protected:
    void tapped() override;

private:
    class Sheet;

    void layOutPage();
    void show(State state, PagePicture picture);

    Ref<Sheet> m_sheet;
    Ref<Label> m_failure;
    std::unique_ptr<PageLoader> m_loader;
    std::string m_url;
    State m_state = State::Empty;
};
