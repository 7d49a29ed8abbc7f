#include "protocol/GmClientSelect.h"

void GmClientSelect::AddManagersHandlers()
{
    Acknowledge({Answer::ReqBuyCharFail, Answer::ReqChangeManagerFail});
}
