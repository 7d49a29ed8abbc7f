#include "protocol/GmClientSelect.h"

void GmClientSelect::AddMatchHandlers()
{
    Acknowledge({Answer::ReqMakeRoomSucc, Answer::ReqMakeRoomFail, Answer::ReqReverceFail, Answer::NoticeOverTime});
}
