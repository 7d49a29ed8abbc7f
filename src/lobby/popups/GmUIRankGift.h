#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// How the last season ended for me, in my league and among my friends. It comes through the lobby's queue.
class GmUIRankGift final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kSeasonReward;
    static GmUIRankGift* create() { return makeNode<GmUIRankGift>(); }

    bool init() override;
    void ShowUI(bool show) override;

private:
    void RefreshContent();
    void RefreshRegionRankContent();
    void RefreshNormalFriendRankContent();
    void RefreshFriendRankNormalOwnerInfo(int score, int place);
    void RefreshPlayCountContent();
    void touchRankGiftPop(Widget& sender);

    Handle<Label> m_regionText;
    Handle<ListView> m_list;
    Handle<Label> m_playText;
    Handle<Button> m_yesButton;
};
