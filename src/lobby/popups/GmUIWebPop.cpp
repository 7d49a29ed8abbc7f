#include "lobby/popups/GmUIWebPop.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "engine/core/Clock.h"
#include "engine/ui/WebView.h"
#include "lobby/screen/GmUIMainLayer.h"

namespace {

constexpr int kPageTag = 10101;
/// Between the page and each edge of its holder.
constexpr float kPageMargin = 30;
constexpr int kPauseAfterCloseMilliseconds = 100;

} // namespace

void GmUIWebPop::AddTo(Node& screen)
{
    if (!FindPop<GmUIWebPop>(&screen))
        screen.addChild(create(), kWebPageZOrder);
}

bool GmUIWebPop::init()
{
    TakeLayout(kTag, EJSON_UI::WebPage, "eJson_WebPopup");
    m_pageHolder = find(m_pRoot, "web_back_panel");
    CloseUrl(); // The last screen may have ended with a page open.
    find<Button>(m_pRoot, "close").pressedAction();
    return GmUITouchGroup::init();
}

void GmUIWebPop::ShowUI(bool show)
{
    if (IsShown() == show)
        return;
    m_pRoot.active(show);
    FadeIn();
    find(m_pRoot, "close").tappable(show, this, &GmUIWebPop::touchWebPop);
}

void GmUIWebPop::OpenUrl(const std::string& url)
{
    m_bNotice = false;
    CloseUrl();
    if (!m_pageHolder)
        return;
    const auto [width, height] = m_pageHolder.size();
    const Handle page = WebView::create();
    page.tag(kPageTag).size({width - 2 * kPageMargin, height - 2 * kPageMargin});
    page.anchor({0.5f, 0.5f}).position(m_pageHolder.center());
    page->setFailureText(textOf(Text::PageNotLoaded));
    page->loadUrl(url);
    m_pageHolder.add(page);
}

void GmUIWebPop::OpenNotice(const std::string& url)
{
    OpenUrl(url);
    m_bNotice = true;
}

void GmUIWebPop::CloseUrl()
{
    findByTag(m_pageHolder, kPageTag).remove();
}

void GmUIWebPop::touchWebPop(Widget& /*sender*/)
{
    playSound(Sound::Close);
    CloseUrl();
    Clock::sleep(kPauseAfterCloseMilliseconds);
    if (m_bNotice)
        Lobby().with(&GmUIMainLayer::ShowNoticePop, false);
    else
        ShowUI(false);
}
