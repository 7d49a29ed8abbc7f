#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Layouts.h"

/// Lets an owner listen to a touch group without deriving from it.
class GmTouchGroupTouchHander {
public:
    virtual ~GmTouchGroupTouchHander() = default;

    virtual bool TouchBegan(const Touch& /*touch*/) { return true; }
    virtual void TouchMoved(const Touch& /*touch*/) {}
    virtual void TouchEnded(const Touch& /*touch*/) {}
    virtual void TouchCancelled(const Touch& /*touch*/) {}
};

/// A layer that passes the touches which it takes one by one on to a handler.
class TouchForwardingLayer : public Layer {
public:
    void SetTouchHandler(std::unique_ptr<GmTouchGroupTouchHander> handler) { m_touchHandler = std::move(handler); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    std::unique_ptr<GmTouchGroupTouchHander> m_touchHandler;
};

/// The base of every pop-up: a layer that carries a shared layout. Its owner creates it once, finds it by its `kTag`
/// and switches it with `ShowUI`. While shown, the layout's root swallows every touch that its controls leave.
class GmUITouchGroup : public TouchForwardingLayer {
public:
    static GmUITouchGroup* create() { return makeNode<GmUITouchGroup>(); }

    virtual void ShowUI(bool /*show*/) {}
    bool IsShown() const { return m_pRoot.isVisible(); }

protected:
    /// The first step of `init`: takes the tag, and the layout as a hidden child.
    void TakeLayout(int tag, EJSON_UI layout, const char* rootName);

    /// Springs the root's "box" up.
    void PopIn() const;
    /// Fades the root in after a moment, so that what is over at once never flashes.
    void FadeIn() const;

    /// Empty when the layout is missing, and then the pop-up does nothing.
    Handle<Panel> m_pRoot;
};

/// Among the owner's children; empty when it has none of that class.
template <class Pop>
Handle<Pop> FindPop(const Node* owner)
{
    return findByTag<Pop>(owner, Pop::kTag);
}

/// The carrier of the tour's overlay. While it listens, it swallows every touch that its children let through.
class GmUITutoTouchGroup : public TouchForwardingLayer {
public:
    GmUITutoTouchGroup();
    static GmUITutoTouchGroup* create() { return makeNode<GmUITutoTouchGroup>(); }

    void SetEnableTouch(bool enable) { setTouchEnabled(enable); }
};
