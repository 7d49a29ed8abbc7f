#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// Takes a coupon's code and sends it. The server's answer brings its own message.
class GmUICouponEnter final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kCoupon;
    static GmUICouponEnter* create() { return makeNode<GmUICouponEnter>(); }

    bool init() override;
    void ShowUI(bool show) override;

private:
    void touchCouponChange(Widget& sender);
    void SendCode(const std::string& code);

    Handle<Button> m_sendButton, m_closeButton;
    Handle<TextField> m_codeField;
};
