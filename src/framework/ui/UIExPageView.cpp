/*
 * Times each press through the frame updates and judges at release whether it was a flick. A flick
 * turns the page here; every other release goes to the base class. Pages are shown or hidden again
 * after each move.
 */
#include "framework/ui/UIExPageView.h"

namespace {

/// A page shows while its left edge lies strictly between these.
constexpr float kLeftmostShown = -715;
constexpr float kRightmostShown = 725;

constexpr float kLongestFlickSeconds = 0.2f;
/// Whole points.
constexpr float kShortestFlick = 30;

} // namespace

void UIExPageView::update(float dt)
{
    m_pressTime = m_pressing ? m_pressTime + dt : 0;
    PageView::update(dt);
}

void UIExPageView::movePages(float offset)
{
    PageView::movePages(offset);
    for (Widget* page : pages())
        page->setVisible(page->position().x > kLeftmostShown && page->position().x < kRightmostShown);
}

void UIExPageView::handlePressLogic(const Touch& touch)
{
    PageView::handlePressLogic(touch);
    m_pressTime = 0;
    m_pressing = true;
}

bool UIExPageView::isFlick(const Touch& release) const
{
    const Vec2 way = release.location - pressLocation();
    // Whole points only: 30.9 counts as 30 and is too short, 31 is enough. When across and up-down
    // are equal, it still counts as a flick.
    const float across = std::trunc(std::abs(way.x));
    return across >= std::trunc(std::abs(way.y)) && across > kShortestFlick && m_pressTime < kLongestFlickSeconds;
}

void UIExPageView::handleReleaseLogic(const Touch& touch)
{
    m_pressing = false;
    if (!isFlick(touch))
        return PageView::handleReleaseLogic(touch);

    const int before = currentPage();
    scrollToPage(before + (lastMovedLeft() ? 1 : -1));
    if (currentPage() != before && m_onFlick)
        m_onFlick();
}
