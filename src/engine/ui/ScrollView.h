#pragma once

#include "engine/ui/Widget.h"

/// A window on content that is longer along one axis. The content starts at the top or at the left, and its offset
/// counts from there.
class ScrollView : public Widget, public Scroller {
public:
    /// Each is reported once on arriving at that end, or on pulling against it.
    enum class Event { Top, Bottom, Left, Right };
    using ScrollListener = std::function<void(ScrollView& sender, Event event)>;

    static constexpr const char* kKind = "scroll view";

    ScrollView();
    ScrollView(const ScrollView& original);
    static ScrollView* create() { return makeNode<ScrollView>(); }

    Node& childHolder() override { return *m_content; }

    Axis axis() const override { return m_axis; }
    virtual void setAxis(Axis axis);
    void setSize(Size size) override;
    /// Along the axis.
    float contentLength() const { return m_contentLength; }
    void setContentLength(float length);
    void setBounceEnabled(bool enabled) { m_bounces = enabled; }
    /// Children this far outside the view are still visited, for the sake of what overhangs them.
    void setCullingMargin(Size margin) { m_cullingMargin = margin; }
    void setScrollListener(ScrollListener listener) { m_scrollListener = std::move(listener); }

    float offset() const { return m_offset; }
    float maxOffset() const { return std::max(m_contentLength - viewLength(), 0.f); }
    /// At once, and without a report.
    void jumpTo(float offset);
    /// At an even speed.
    void scrollToEnd(float seconds);

    void update(float dt) override;
    Scroller* asScroller() override { return this; }

    void pressed(const Touch& touch, Node& claimant) override;
    bool touchScrolled() const override { return m_touchScrolled; }
    void dragged(const Touch& touch) override;
    void released(const Touch& touch) override;
    void abandoned() override;
    bool wheeled(float notches) override;

protected:
    Widget* cloneAlone() const override { return makeNode<ScrollView>(*this); }
    void dropListeners() override;

    Node& content() const { return *m_content; }
    float lengthOf(Size size) const { return m_axis == Axis::Vertical ? size.height : size.width; }
    float viewLength() const { return lengthOf(size()); }
    float cullingMargin() const { return lengthOf(m_cullingMargin); }

    /// The content's children that are near enough to the view to be visited.
    virtual std::span<const Ref<Node>> contentInView() const;
    /// Where the content's origin is while the offset is 0.
    virtual Vec2 contentOrigin() const;

private:
    class Content;
    enum class Motion { Still, Held, Coasting, Steady };

    float clamped(float offset) const { return std::clamp(offset, 0.f, maxOffset()); }
    void placeContent();
    void scrollBy(float distance);
    void coast(float dt);

    Ref<Node> m_content;
    Axis m_axis = Axis::Vertical;
    float m_contentLength = 0;
    bool m_bounces = false;
    Size m_cullingMargin;
    ScrollListener m_scrollListener;

    Motion m_motion = Motion::Still;
    float m_offset = 0;
    /// Points a second, towards the end.
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    bool m_touchScrolled = false;
    std::optional<Event> m_reportedEnd;
};
