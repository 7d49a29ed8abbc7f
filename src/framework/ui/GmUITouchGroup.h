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

/// Never null: a group starts with the root handler, which does nothing.
using TouchHandlerPtr = std::unique_ptr<GmTouchGroupTouchHander>;

/// The base of every pop-up: a layer that carries a shared layout. Its owner creates it once, finds it by its `kTag`
/// and switches it with `ShowUI`. While shown, the layout's root swallows every touch that its controls leave.
class GmUITouchGroup : public Layer {
public:
    static GmUITouchGroup* create() { return makeNode<GmUITouchGroup>(); }

    virtual void ShowUI(bool /*show*/) {}
    bool IsShown() const { return m_pRoot.isVisible(); }

    /// It hears the touches that the layer takes one by one.
    void SetTouchHandler(TouchHandlerPtr handler) { m_touchHandler = std::move(handler); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { m_touchHandler->TouchMoved(touch); }
    void onTouchEnded(const Touch& touch) override { m_touchHandler->TouchEnded(touch); }
    void onTouchCancelled(const Touch& touch) override { m_touchHandler->TouchCancelled(touch); }

protected:
    /// The first step of `init`: takes the tag, and the layout as a hidden child.
    void TakeLayout(int tag, EJSON_UI layout, const char* rootName);

    /// Springs the root's "box" up.
    void PopIn() const;
    /// Fades the root in after a moment, so that what is over at once never flashes.
    void FadeIn() const;

    /// Empty when the layout is missing, and then the pop-up does nothing.
    Handle<Panel> m_pRoot;

private:
    TouchHandlerPtr m_touchHandler = std::make_unique<GmTouchGroupTouchHander>();
};

/// Among the owner's children; empty when it has none of that class.
template <class Pop>
Handle<Pop> FindPop(const Node* owner)
{
    return findByTag<Pop>(owner, Pop::kTag);
}

/// The carrier of the tour's overlay. While it listens, it swallows every touch that its children let through.
class GmUITutoTouchGroup : public Layer {
public:
    GmUITutoTouchGroup();
    static GmUITutoTouchGroup* create() { return makeNode<GmUITutoTouchGroup>(); }

    void SetTouchHandler(TouchHandlerPtr handler) { m_handler = std::move(handler); }
    void SetEnableTouch(bool enable) { setTouchEnabled(enable); }

protected:
    /// Claims the touch, whatever the handler says.
    virtual bool TutoTouchBegan(const Touch& touch);
    virtual void TutoTouchMoved(const Touch& touch) { m_handler->TouchMoved(touch); }
    virtual void TutoTouchEnded(const Touch& touch) { m_handler->TouchEnded(touch); }
    virtual void TutoTouchCancelled(const Touch& touch) { m_handler->TouchCancelled(touch); }

private:
    bool onTouchBegan(const Touch& touch) final { return TutoTouchBegan(touch); }
    void onTouchMoved(const Touch& touch) final { TutoTouchMoved(touch); }
    void onTouchEnded(const Touch& touch) final { TutoTouchEnded(touch); }
    void onTouchCancelled(const Touch& touch) final { TutoTouchCancelled(touch); }

    TouchHandlerPtr m_handler = std::make_unique<GmTouchGroupTouchHander>();
};
