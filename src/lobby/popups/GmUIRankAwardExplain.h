#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// What a season pays, and how long this one had left when the pop-up was opened.
class GmUIRankAwardExplain final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kRewardExplanation;
    static GmUIRankAwardExplain* create() { return makeNode<GmUIRankAwardExplain>(); }

    bool init() override;
    void ShowUI(bool show) override;

private:
    void RefreshRemainCount();
    void touchRankGiftPop(Widget& sender);

    Handle<Button> m_closeButton;
    Handle<Label> m_playCountText;
    Handle<ScrollView> m_list;
};
