#include "protocol/GmClientSelect.h"

void GmClientSelect::AddProfileHandlers()
{
    Acknowledge({Answer::ReqChangeNickFail, Answer::ReqAppellationFail, Answer::ReqUpdateUserInfoSucc,
                 Answer::ReqUpdateUserInfoFail, Answer::ReqMyAppellationListFail});
}
