/*
 * Supplies the default answers to a message box and the ready-made requests for one. The default
 * OnOk addresses all three screens, so a handler need not know which of them shows the box.
 */
#include "app/MsgBoxData.h"

#include "app/Captions.h"
#include "app/screens/GmUIGameLoadingLayer.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "match/screen/GmHudlayer.h"

void MessageBoxTouchEventHandler::OnOk()
{
    Lobby().with(&GmUIMainLayer::HideMessageBox);
    LoadingScreen().with(&GmUIGameLoadingLayer::HideMessageBox);
    MatchScreen().with(&GmHudlayer::HideMessageBox);
}

void MessageBoxTouchEventHandler::OnCancel()
{
    Lobby().with(&GmUIMainLayer::HideMessageBox);
}

MsgBoxData MsgBoxData::Notice(std::string message, Handler handler)
{
    return {.message = std::move(message), .title = textOf(Text::NoticeTitle), .handler = std::move(handler)};
}

MsgBoxData MsgBoxData::Notice(Text message, Handler handler)
{
    return Notice(textOf(message), std::move(handler));
}

MsgBoxData MsgBoxData::Question(std::string message, Handler handler)
{
    // Starting from a notice keeps the title and the other defaults the same for both kinds; only
    // the buttons differ. The `Text` overloads end up here or in Notice too, with their words
    // already looked up.
    MsgBoxData request = Notice(std::move(message), std::move(handler));
    request.buttons = Buttons::YesNo;
    return request;
}

MsgBoxData MsgBoxData::Question(Text message, Handler handler)
{
    return Question(textOf(message), std::move(handler));
}
