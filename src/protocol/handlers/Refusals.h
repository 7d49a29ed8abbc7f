#pragma once

#include "app/Texts.h"
#include "lobby/screen/GmUIMainLayer.h"

struct Refusal {
    int code;
    Text message;
};

/// Queues the lobby's box for that code of a failure answer; a code that is not listed shows nothing.
inline void ShowRefusal(int code, std::initializer_list<Refusal> known)
{
    if (const auto* refusal = std::ranges::find(known, code, &Refusal::code); refusal != known.end())
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(refusal->message));
}
