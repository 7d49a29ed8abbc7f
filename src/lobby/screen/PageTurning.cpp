/*
 * Builds the lobby's page view and keeps the page marks and arrows in step with it. `InitPageView`
 * adds the three pages in the order of `Page`, so that a page's index in the view is also its enum
 * value and the index of its mark. A turn reported by the view goes through `pageViewEvent`, a
 * jump made by code through `JumpToPage`; both store `m_curPage` before the marks are redrawn from
 * it.
 */
#include "app/Sounds.h"
#include "engine/action/Actions.h"
#include "framework/ui/GmWidgetUtil.h"
#include "framework/ui/OxVisibleRect.h"
#include "framework/ui/UIJsonManager.h"
#include "lobby/screen/GmUIMainLayer.h"

namespace {

constexpr const char* kPageViewName = "mainpage";
constexpr int kPageViewZOrder = 2;
constexpr float kCurrentMarkScale = 1.2f;
constexpr uint8_t kOtherMarkOpacity = 128;

Handle<Widget> blinking(const Handle<Widget>& arrow)
{
    // The arrow belongs to the shared layout, so it starts from full opacity whatever the last
    // visit left.
    return arrow.opacity(kOpaque).run(forever(fadeIn(0.5f), fadeOut(0.5f)));
}

} // namespace

/// The shared layout still carries the page view of the last visit.
void GmUIMainLayer::ClearPrevWidget()
{
    GmWidgetUtil::RemoveNamed(m_mainLayout, kPageViewName);
}

void GmUIMainLayer::InitPageView()
{
    m_nextUp = blinking(find(m_mainLayout, "next_u"));
    m_nextDown = blinking(find(m_mainLayout, "next_b"));
    for (const char* mark : {"page_mark01", "page_mark02", "page_mark03"})
        m_pageMarks.push_back(find<ImageView>(m_mainLayout, mark));

    m_pageView = UIExPageView::create([] { playSound(Sound::PageTurn); });
    m_pageView.name(kPageViewName).size(OxVisibleRect::getOxVisibleRect().size());
    m_pageView->setTurnListener([this](PageView&) { pageViewEvent(); });
    m_mainLayout.add(m_pageView, kPageViewZOrder);

    // The order must stay that of `Page`: `JumpToPage(Page::Badges)` asks the view for index 2.
    m_userInfoLayout = AddPage(EJSON_UI::MyInfoPage, "eJson_UserInfo");
    m_rankLayout = AddPage(EJSON_UI::RankingPage, "eJson_Rank");
    m_badgeLayout = AddPage(EJSON_UI::BadgePage, "eJson_Badgebuy");
    InitBadgeBuyPage();
    InitMyInfoPage();
    InitRankPage();
}

/// A missing layout leaves a blank page, so that the others keep their places.
Handle<Panel> GmUIMainLayer::AddPage(EJSON_UI layout, const char* name)
{
    const Handle<Panel> page = UIJsonManager::m_pInst->GetLayoutByType(layout);
    m_pageView->addPage(page ? page.get() : Widget::create());
    return page.name(name);
}

void GmUIMainLayer::JumpToPage(Page page)
{
    m_pageView->jumpToPage(static_cast<int>(page));
    m_curPage = page;
    RefreshPageMark();
}

void GmUIMainLayer::pageViewEvent()
{
    m_curPage = static_cast<Page>(m_pageView->currentPage());
    AdvanceTutorialByPage();
    RefreshPageMark();
}

// On `Rankings`, index 1, both arrows show and the second mark has scale 1.2 at full opacity,
// while the other two have scale 1 and opacity 128.
void GmUIMainLayer::RefreshPageMark()
{
    m_nextUp.visible(m_curPage != Page::MyInfo);
    m_nextDown.visible(m_curPage != Page::Badges);
    for (size_t index = 0; index < m_pageMarks.size(); ++index) {
        const bool current = static_cast<Page>(index) == m_curPage;
        m_pageMarks[index].scale(current ? kCurrentMarkScale : 1).opacity(current ? kOpaque : kOtherMarkOpacity);
    }
}
