#include "protocol/GmClientSelect.h"

void GmClientSelect::AddSettingsHandlers()
{
    Acknowledge({Answer::ReqChangeLangSucc, Answer::ReqChangeLangFail});
}
