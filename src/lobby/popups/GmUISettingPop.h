#pragma once

#include "app/Language.h"
#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// The options, the language, the Play Games sign-in, the way to the coupon, and the player's id and version.
class GmUISettingPop final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kSettings;
    static GmUISettingPop* create() { return makeNode<GmUISettingPop>(); }

    bool init() override;
    /// Hiding stores the options.
    void ShowUI(bool show) override;

    void RefreshGPGBtns();
    void RefreshIds();

private:
    void BindControls(bool show);
    void RefreshSwitches();
    void RefreshLangFlagBtn();

    void touchSettingPop(Widget& sender);
    void Toggle(bool& option);
    void ChooseLanguage(Language language);

    Handle<Button> m_closeButton, m_couponButton, m_signInButton;
};
