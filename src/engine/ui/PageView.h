#pragma once

#include "engine/ui/Widget.h"

/// Pages side by side, each as wide as the view, that snap into place.
class PageView : public Widget, public Scroller {
public:
    /// Hears when the pages have come to rest; the index has changed earlier.
    using TurnListener = std::function<void(PageView& sender)>;

    static constexpr const char* kKind = "page view";

    PageView();
    static PageView* create() { return makeNode<PageView>(); }

    void addPage(Widget* page);
    const std::vector<Ref<Widget>>& pages() const { return m_pages; }
    int currentPage() const { return m_current; }
    /// At once, and without a report.
    void jumpToPage(int index);
    /// An index beyond either end snaps back to that end.
    void scrollToPage(int index);
    void setTurnListener(TurnListener listener) { m_turnListener = std::move(listener); }

    // An overlay that swallows the touch may hand it over through these.
    virtual void handlePressLogic(const Touch& touch);
    virtual void handleMoveLogic(const Touch& touch);
    virtual void handleReleaseLogic(const Touch& touch);

    /// False when nothing moved.
    virtual bool scrollPages(float delta);
    virtual void movePages(float offset);
    /// Lines the pages up round the current one.
    void updateAllPagesPosition();

    void update(float dt) override;
    Scroller* asScroller() override { return this; }

    Axis axis() const override { return Axis::Horizontal; }
    void pressed(const Touch& touch, Node& /*claimant*/) override { handlePressLogic(touch); }
    void dragged(const Touch& touch) override { handleMoveLogic(touch); }
    void released(const Touch& touch) override { handleReleaseLogic(touch); }
    void abandoned() override { scrollToPage(m_current); }

protected:
    void dropListeners() override;

    /// In the world.
    Vec2 pressLocation() const { return m_pressLocation; }
    bool lastMovedLeft() const { return m_lastMovedLeft; }

private:
    /// How far the current page is from its place.
    float displacement() const { return m_pages.empty() ? 0 : m_pages[m_current]->position().x; }
    int clampedIndex(int index) const { return std::max(std::min(index, static_cast<int>(m_pages.size()) - 1), 0); }

    std::vector<Ref<Widget>> m_pages;
    int m_current = 0;
    /// Points a second while the pages run to their places, else 0.
    float m_speed = 0;
    Vec2 m_pressLocation;
    bool m_lastMovedLeft = false;
    TurnListener m_turnListener;
};
