#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// Lets the winner of an online match pick one of three gift boxes. It shows itself, and the server's answer removes
/// it.
class GmUIChoicePop final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kGiftChoice;
    static GmUIChoicePop* create() { return makeNode<GmUIChoicePop>(); }

    bool init() override;
    void ShowUI(bool show) override;

private:
    void touchRandomGift(Widget& sender);

    Handle<ImageView> m_pABox;
    Handle<ImageView> m_pBBox;
    Handle<ImageView> m_pCBox;
};
