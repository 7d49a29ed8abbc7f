#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// Renames the player for dia: first the name is typed and checked, and once the server finds it free, confirmed.
class GmUINickChange final : public GmUITouchGroup {
public:
    enum class Step { Off = -1, Entry, Confirmation };

    static constexpr int kTag = PopTag::kNicknameChange;
    static GmUINickChange* create() { return makeNode<GmUINickChange>(); }

    bool init() override;
    void ShowUI(bool show) override;
    void ShowStep(Step step);
    void SetNick(const std::string& name);

private:
    void touchNickChange(Widget& sender);
    void touchNickChangeConfirm(Widget& sender);

    Handle<Widget> m_box;
    Handle<Button> m_changeButton;
    Handle<TextField> m_nickField;
    Handle<Button> m_closeButton;
    Handle<Widget> m_next;
    Handle<Label> m_confirmNick;
    Handle<Button> m_okButton;
    Handle<Button> m_noButton;
};
