/*
 * Turns pages by touch or on request. The positions of the pages are the only record of scrolling:
 * `displacement` reads how far the current page is from x = 0. `scrollToPage` changes the index at
 * once and sets a speed, and `update` then moves the row until the displacement is gone and
 * reports the turn.
 */
#include "engine/ui/PageView.h"

namespace {

constexpr float kTurnSeconds = 0.2f;
/// The share of a pull beyond the first or last page that the pages follow.
constexpr float kGiveBeyondEnd = 0.3f;

} // namespace

PageView::PageView()
{
    setAnchor({});
    setClipping(true);
    Node::setTouchEnabled(true);
    scheduleUpdate();
}

void PageView::addPage(Widget* page)
{
    if (!page)
        return;
    // With the anchor in the corner, x = 0 means that the page is exactly in place.
    page->setAnchor({});
    addChild(m_pages.emplace_back(page));
    updateAllPagesPosition();
}

void PageView::jumpToPage(int index)
{
    m_current = clampedIndex(index);
    m_speed = 0;
    updateAllPagesPosition();
}

void PageView::scrollToPage(int index)
{
    const bool turns = std::exchange(m_current, clampedIndex(index)) != clampedIndex(index);
    // Measured from the new page: 300 points away gives 1500 a second. The minimum of one point
    // keeps the speed from being 0, which would mean rest, so that even a turn in a view without
    // width gets reported.
    if (turns || displacement() != 0)
        m_speed = std::max(std::abs(displacement()), 1.f) / kTurnSeconds;
}

void PageView::updateAllPagesPosition()
{
    // With page 2 current and a width of 300, page 0 stands at -600 and page 3 at 300.
    for (int index = 0; index < std::ssize(m_pages); ++index)
        m_pages[index]->setPosition({static_cast<float>(index - m_current) * size().width, 0});
    movePages(0);
}

void PageView::movePages(float offset)
{
    for (Widget* page : m_pages)
        page->setPosition(page->position() + Vec2{offset, 0});
}

bool PageView::scrollPages(float delta)
{
    movePages(delta);
    return !m_pages.empty();
}

void PageView::update(float dt)
{
    if (m_speed == 0)
        return;
    const float way = -displacement();
    const float step = std::clamp(way, -m_speed * dt, m_speed * dt);
    // The clamp returns `way` itself once it is within reach, so the exact comparison detects the
    // last step.
    if (!scrollPages(step) || step != way)
        return;
    // Removes rounding errors and clears the speed before the listener runs, which may therefore
    // start another turn.
    jumpToPage(m_current);
    notify(m_turnListener, *this);
}

void PageView::handlePressLogic(const Touch& touch)
{
    m_pressLocation = touch.location;
}

void PageView::handleMoveLogic(const Touch& touch)
{
    const float delta = touch.delta().x;
    if (delta == 0 || m_pages.empty())
        return;
    // A drag takes over from a running turn; a press alone does not.
    m_speed = 0;
    m_lastMovedLeft = delta < 0;
    const bool beyondEnd = m_pages.front()->position().x + delta > 0 || m_pages.back()->position().x + delta < 0;
    scrollPages(beyondEnd ? delta * kGiveBeyondEnd : delta);
}

void PageView::handleReleaseLogic(const Touch& /*touch*/)
{
    // A speed other than 0 means that no drag interrupted the turn, which may finish. Otherwise
    // the nearest page wins: at width 300, a drag of 180 to the left rounds to one page on, one of
    // 120 to none.
    if (m_speed == 0 && size().width > 0)
        scrollToPage(m_current - static_cast<int>(std::lround(displacement() / size().width)));
}

void PageView::dropListeners()
{
    Widget::dropListeners();
    m_turnListener = nullptr;
}
