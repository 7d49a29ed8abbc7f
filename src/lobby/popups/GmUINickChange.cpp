/*
 * Changes the player's nickname in two steps that share one layout. The entry step checks the
 * typed name and asks the server whether it is taken; the confirmation step sends the actual
 * change. Nothing here moves from the first step to the second: the caller does that with
 * `SetNick` and `ShowStep`. The text field carries the name through both steps.
 */
#include "lobby/popups/GmUINickChange.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/TextEntry.h"
#include "framework/text/Format.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

/// In dia.
constexpr int kPrice = 5;

void askWhetherFree(const std::string& nick)
{
    // The first check that fails is the only one reported: the form of the name, then the price.
    // With 4 dia a valid name brings up the diamonds box; with 5 it goes to the server.
    if (const std::optional<Text> fault = NicknameFault(nick))
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(*fault));
    else if (GmClientModel::m_pInst->m_MyInfo.m_nDia < kPrice)
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, NeedDiamondsBox());
    else
        SendWhenConnected(&GmClientSelect::ReqExistNickName, nick);
}

} // namespace

bool GmUINickChange::init()
{
    TakeLayout(kTag, EJSON_UI::NicknameChange, "eJson_ChangeNick");
    m_box = find(m_pRoot, "box");
    m_changeButton = find<Button>(m_box, "change").pressedAction();
    m_nickField = find<TextField>(m_box, "name");
    m_closeButton = find<Button>(m_box, "close").pressedAction();
    m_next = find(m_pRoot, "next");
    m_confirmNick = find<Label>(m_next, "c_nic");
    m_okButton = find<Button>(m_next, "ok").pressedAction();
    m_noButton = find<Button>(m_next, "no").pressedAction();
    SetCaptions(m_pRoot, {
                             {"box/f_change", Text::NickChangeTitle},
                             {"box/comment", Text::NickChangePrompt},
                             {"box/comment/01", Text::NickChangeRule},
                             {"box/f_ok", Text::Change},
                             {"next/f_inform", Text::NoticeTitle},
                             {"next/comment", Text::NickConfirmPrompt},
                             {"next/comment/01", Text::NickConfirmPrice},
                             {"next/f_no", Text::No},
                             {"next/f_ok", Text::NickConfirmOk},
                         });
    return GmUITouchGroup::init();
}

void GmUINickChange::ShowUI(bool show)
{
    m_pRoot.active(show);
    ShowStep(show ? Step::Entry : Step::Off);
}

void GmUINickChange::ShowStep(Step step)
{
    // `Step::Off` matches neither flag, so both boxes and all four buttons are turned off.
    const bool entering = step == Step::Entry;
    const bool confirming = step == Step::Confirmation;
    m_box.visible(entering);
    m_changeButton.tappable(entering, this, &GmUINickChange::touchNickChange);
    m_closeButton.tappable(entering, this, &GmUINickChange::touchNickChange);
    m_next.visible(confirming);
    m_okButton.tappable(confirming, this, &GmUINickChange::touchNickChangeConfirm);
    m_noButton.tappable(confirming, this, &GmUINickChange::touchNickChangeConfirm);

    // Confirmation also passes through here. Closing the field has to leave its text alone,
    // because `touchNickChangeConfirm` still reads the name from it.
    if (!entering)
        return CloseNameField(m_nickField);
    PopIn();
    OpenNameField(m_nickField, Text::TypeHere);
    m_nickField.with(&TextField::attachKeyboard);
}

void GmUINickChange::SetNick(const std::string& name)
{
    // Set in the field as well as on the label, so that the name confirmed is also the name sent.
    m_nickField.text(name);
    m_confirmNick.text(format("\" %s \"", name.c_str()));
}

void GmUINickChange::touchNickChange(Widget& sender)
{
    if (&sender == m_closeButton) {
        playSound(Sound::Close);
        return ShowUI(false);
    }
    playSound(Sound::Confirm);
    m_nickField.with(&TextField::detachKeyboard);
    // An empty field is ignored without a message, and the entry step stays open.
    if (const std::string nick = m_nickField.text(); !nick.empty())
        askWhetherFree(nick);
}

void GmUINickChange::touchNickChangeConfirm(Widget& sender)
{
    // Either answer closes the pop-up, before the server has replied; only OK goes on to send the
    // name.
    ShowUI(false);
    if (&sender != m_okButton)
        return;
    playSound(Sound::Confirm);
    SendWhenConnected(&GmClientSelect::ReqChangeNick, m_nickField.text());
}
