/*
 * Drives one message box layout that several screens share. Attaching it in `init` takes it from
 * whichever box had it, so each box checks through Root that the layout is still its own. Show
 * fills in the parts, adapted by the dialect, and keeps the handler; a tap on a button is passed
 * on to that handler, which usually hides the box again. Because the layout outlives each use,
 * every request must also reset what an earlier one changed.
 */
#include "app/MessageBox.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "framework/ui/GmActoinUtil.h"
#include "framework/ui/OxExtraData.h"
#include "framework/ui/UIJsonManager.h"

namespace {

constexpr ExtraKey<int32_t> kBoxId = {"msgboxid"};
/// Where the caption of "yes" stands to leave room for the dia icon.
constexpr Vec2 kCaptionBesideDia = {37, 0};

} // namespace

bool MessageBox::init()
{
    m_root = AttachLayout(*this, EJSON_UI::MessageBox, "eJson_SmallMsgBox").active(false);
    find<Label>(m_root, "f_content").text(kBlank);
    for (const char* button : {"yes", "ok", "no"})
        find<Button>(m_root, button).pressedAction().onTap(this, &MessageBox::touchMessageBoxEvent);

    // The last screen may have left its own parts showing, or in the middle of their pop-in.
    for (const Dialect& dialect : {kLoading, kLobby, kMatch}) {
        find(m_root, dialect.panel).scale(1);
        find(m_root, dialect.namePanel).visible(false);
        find(m_root, dialect.diaIcon).visible(false);
    }

    SetCaptions(m_root, {
                            {"popup_back/review", Text::ReviewAsk},
                            {"popup_back/f_con_01", Text::ReviewAskDetail},
                            {"popup_back/ok_review", Text::ReviewThanks},
                            {"ok_review/con_03", Text::ReviewThanksDetail},
                            {"appellation/question", Text::AskWearTitle},
                            {"ok/f_ok", Text::Ok},
                            {"no/f_no", Text::No},
                            {"yes/f_yes", Text::Yes},
                        });
    return Layer::init();
}

Handle<Panel> MessageBox::Root() const
{
    // The layout's parent tells who owns it now. After another box has attached it, this returns
    // an empty handle, so that Show gives up and IsShown no longer reports the other screen's box.
    return m_root.parent() == this ? m_root : nullptr;
}

void MessageBox::Show(MsgBoxData request)
{
    const Handle<Panel> root = Root().active(true);
    // The request ends here along with its handler, while a handler kept from an earlier request
    // stays in place.
    if (!root)
        return;
    // The id is stored on the panel itself, where IsShowing reads it back.
    kBoxId.AttachTo(root, static_cast<int32_t>(request.id));
    GmActoinUtil::PopIn(find(root, m_dialect.panel));

    find<Label>(root, "f_content")
        .text(request.message)
        .with(&Label::setAlignment, request.align, request.valign)
        .color(m_dialect.takesTextColor ? request.textColor : kWhite);
    find<Label>(root, "title/f_title").text(request.title);
    ShowPanel(request);
    ShowButtons(request);
    // Taken last, since the calls above still read the request. With no handler given, the base
    // class steps in, so that "ok" can at least close the box.
    m_handler = request.handler ? std::move(request.handler) : std::make_unique<MessageBoxTouchEventHandler>();
}

void MessageBox::ShowPanel(const MsgBoxData& request)
{
    const bool plain = request.kind == MsgBoxData::Kind::Plain;
    // One name line is enough: a plain request with only `nameLine` set hides the message and
    // shows the name panel. A review request shows neither, whatever its names.
    const bool named = !request.nameLine.empty() || !request.nameSubLine.empty();
    find(m_root, "f_content").visible(plain && !named);
    find(m_root, "review").visible(request.kind == MsgBoxData::Kind::Review);
    find(m_root, "ok_review").visible(request.kind == MsgBoxData::Kind::ReviewThanks);

    const auto names = find<Label>(m_root, m_dialect.namePanel).visible(plain && named).text(request.nameLine);
    find<Label>(names, "f_name").text(m_dialect.quotesSubLine ? '"' + request.nameSubLine + '"' : request.nameSubLine);
    find(names, "question").visible(request.buttons == MsgBoxData::Buttons::YesNo);
}

void MessageBox::ShowButtons(const MsgBoxData& request)
{
    const bool question = request.buttons == MsgBoxData::Buttons::YesNo;
    find(m_root, "ok").active(!question);
    find(m_root, "no").active(question);

    const auto yes = find(m_root, "yes").active(question);
    find(yes, m_dialect.diaIcon).visible(request.diaIcon);
    // The caption moves to x = 37 beside the icon and must return to zero without it, because the
    // layout keeps the position from the previous request.
    find(yes, "01").position(request.diaIcon ? kCaptionBesideDia : Vec2{});
}

void MessageBox::Hide()
{
    Root().active(false);
    m_handler.reset();
}

bool MessageBox::IsShowing(EMessageBoxID id) const
{
    // Visibility is tested first because Hide leaves the id on the panel; the id alone would still
    // match a closed box.
    return IsShown() && kBoxId.Of(m_root) == static_cast<int32_t>(id);
}

void MessageBox::SetMessage(const std::string& message)
{
    find<Label>(Root(), "f_content").text(message);
}

void MessageBox::UpdateHandler(float dt)
{
    // The local copy keeps the handler alive if its Update hides the box and so resets
    // `m_handler`.
    if (const std::shared_ptr handler = m_handler)
        handler->Update(dt);
}

void MessageBox::touchMessageBoxEvent(Widget& sender)
{
    // All three buttons arrive here, and only "no" cancels; "yes" and "ok" both lead to OnOk.
    const bool agrees = sender.name() != "no";
    playSound(agrees ? Sound::Confirm : Sound::Close);
    if (const std::shared_ptr handler = m_handler)
        agrees ? handler->OnOk() : handler->OnCancel();
}
