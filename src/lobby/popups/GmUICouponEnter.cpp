/*
 * Takes a typed coupon code and sends it to the server. Both buttons share one handler, which
 * either closes the pop-up or passes the text on to the length check and the request. A sent code
 * closes the pop-up, while a code that is too short or a request that fails leaves it open for
 * another try.
 */
#include "lobby/popups/GmUICouponEnter.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/TextEntry.h"
#include "framework/text/Common.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"

namespace {

constexpr int kFewestCodeGlyphs = 2;

} // namespace

bool GmUICouponEnter::init()
{
    TakeLayout(kTag, EJSON_UI::Coupon, "eJson_CouponEnter");
    const Handle<Widget> box = find(m_pRoot, "box");
    m_sendButton = find<Button>(box, "change").pressedAction();
    m_closeButton = find<Button>(box, "close").pressedAction();
    m_codeField = find<TextField>(box, "name");
    SetCaptions(box, {{"f_change", Text::CouponTitle}, {"comment", Text::CouponPrompt}, {"f_ok", Text::Ok}});
    return GmUITouchGroup::init();
}

void GmUICouponEnter::ShowUI(bool show)
{
    m_pRoot.active(show);
    m_sendButton.tappable(show, this, &GmUICouponEnter::touchCouponChange);
    m_closeButton.tappable(show, this, &GmUICouponEnter::touchCouponChange);
    if (!show)
        return CloseNameField(m_codeField);
    PopIn();
    OpenNameField(m_codeField, Text::TypeHere);
    m_codeField.with(&TextField::attachKeyboard);
}

void GmUICouponEnter::touchCouponChange(Widget& sender)
{
    playSound(&sender == m_closeButton ? Sound::Close : Sound::Confirm);
    if (&sender == m_closeButton)
        return ShowUI(false);
    // The keyboard goes away even if the field is empty, in which case nothing is sent and no
    // message appears.
    m_codeField.with(&TextField::detachKeyboard);
    if (const std::string code = m_codeField.text(); !code.empty())
        SendCode(code);
}

void GmUICouponEnter::SendCode(const std::string& code)
{
    // Counts glyphs, not bytes: a single Korean syllable takes three bytes in UTF-8 but is one
    // glyph, so it is refused.
    if (Common::GetUtf8GlyphCount(code) < kFewestCodeGlyphs)
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::BadLength));
    else if (SendWhenConnected(&GmClientSelect::ReqCouponAward, code))
        ShowUI(false);
}
