#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// The spinner that keeps the lobby from touches while a request is awaited.
class GmUIWaiting final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kSpinner;
    static GmUIWaiting* create() { return makeNode<GmUIWaiting>(); }

    bool init() override;
    void ShowUI(bool show) override;
};
