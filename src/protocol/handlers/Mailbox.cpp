#include "protocol/GmClientSelect.h"

void GmClientSelect::AddMailboxHandlers()
{
    Acknowledge({Answer::ReqOpenKeepFail, Answer::ReqUseKeepFail, Answer::ReqUserKeepArrayFail});
}
