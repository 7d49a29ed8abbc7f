#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// Opens the box of the model's last gift and names the reward. The match screen and the lobby create it on demand.
class GmUIGiftDirect final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kGiftOpening;
    static GmUIGiftDirect* create() { return makeNode<GmUIGiftDirect>(); }

    /// Showing plays the opening, on the one that the screen already has or on a new one; hiding removes it.
    static void ShowOn(Node& screen, bool show);

    bool init() override;
    void ShowUI(bool show) override;

private:
    void HideBoxAndLights();
    void ShakeBox(const Handle<ImageView>& box);
    void startMoveGambleBox();
    void startGetPopEff();
    void endGetPopEff();
    void ShowReward();
    void touchGetGiftPop(Widget& sender);

    /// Normal, rare and unique.
    std::vector<Handle<ImageView>> m_Boxes;
    std::vector<Handle<ImageView>> m_Lights;
    Handle<Button> m_pOkButton;
    Handle<Widget> m_pFrontEff;
    Handle<Widget> m_pBackEff01;
    Handle<Widget> m_pBackEff02;
    Handle<Widget> m_pWhiteEff;
    Handle<Label> m_pCongratulation;
    Handle<Widget> m_pCenterPoint;
    /// Carries the twinkling lights.
    Handle<Widget> m_pLeader;
    Handle<Label> m_pItemText;
};
