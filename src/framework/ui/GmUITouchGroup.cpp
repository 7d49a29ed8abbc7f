/*
 * Ties pop-up layers to their layout and passes touches on to a replaceable handler, whose answer
 * to the start of a touch is ignored.
 */
#include "framework/ui/GmUITouchGroup.h"

#include "framework/ui/GmActoinUtil.h"
#include "framework/ui/UIJsonManager.h"

bool GmUITouchGroup::onTouchBegan(const Touch& touch)
{
    m_touchHandler->TouchBegan(touch);
    return Layer::onTouchBegan(touch);
}

void GmUITouchGroup::TakeLayout(int tag, EJSON_UI layout, const char* rootName)
{
    setTag(tag);
    m_pRoot = AttachLayout(*this, layout, rootName).active(false);
}

void GmUITouchGroup::PopIn() const
{
    GmActoinUtil::PopIn(find(m_pRoot, "box"));
}

void GmUITouchGroup::FadeIn() const
{
    // Stopping earlier actions lets a quick reopening start again from zero, with no older fade
    // working against it.
    m_pRoot.opacity(0).stopActions().run(sequence(delay(0.05f), fadeIn(0.1f)));
}

GmUITutoTouchGroup::GmUITutoTouchGroup()
{
    setTouchMode(TouchMode::OneByOne);
    Node::setTouchEnabled(true);
}

bool GmUITutoTouchGroup::TutoTouchBegan(const Touch& touch)
{
    m_handler->TouchBegan(touch);
    return true;
}
