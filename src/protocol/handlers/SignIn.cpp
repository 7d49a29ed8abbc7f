#include "protocol/GmClientSelect.h"

void GmClientSelect::AddSignInHandlers()
{
    Acknowledge({Answer::ReqFirstSelectCharAndNickFail, Answer::ReqExistNickNameFail});
}
