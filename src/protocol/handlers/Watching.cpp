#include "protocol/GmClientSelect.h"

void GmClientSelect::AddWatchingHandlers()
{
    Acknowledge({Answer::ReqLeaveObserverFail});
}
