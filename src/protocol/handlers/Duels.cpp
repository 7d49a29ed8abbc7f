#include "protocol/GmClientSelect.h"

void GmClientSelect::AddDuelsHandlers()
{
    Acknowledge({Answer::ReqDuelReplySucc});
}
