#pragma once

#include "engine/ui/PageView.h"

/// A page view that a flick turns by exactly one page, and that hides the pages which are out of sight.
class UIExPageView : public PageView {
public:
    /// `onFlick` hears of every flick that changes the page.
    explicit UIExPageView(std::function<void()> onFlick) : m_onFlick(std::move(onFlick)) {}
    static UIExPageView* create(std::function<void()> onFlick) { return makeNode<UIExPageView>(std::move(onFlick)); }

    /// While it is off, nothing moves the pages.
    void setScrollingEnabled(bool enabled) { m_scrollingEnabled = enabled; }

    void update(float dt) override;
    bool scrollPages(float delta) override { return m_scrollingEnabled && PageView::scrollPages(delta); }
    void movePages(float offset) override;
    void handlePressLogic(const Touch& touch) override;
    void handleReleaseLogic(const Touch& touch) override;

private:
    bool isFlick(const Touch& release) const;

    std::function<void()> m_onFlick;
    float m_pressTime = 0;
    bool m_pressing = false;
    bool m_scrollingEnabled = true;
};
